/*
 * Loads the model of every listed pawn skin and checks its size, the order of the joints under its
 * hips and that its baked run clip exists, with all paths formed from the skin's name.
 */
#include <fmt/format.h>

#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using CatalogueTest = WorldTest;

TEST_F(CatalogueTest, EveryPawnFitsTheBudgetAndTheRig) {
    for (const char* skin :
         {"default", "worker", "ninja", "knight", "astronaut", "explorer", "mummy", "caveman", "dino"}) {
        SCOPED_TRACE(skin);
        const std::string file = fmt::format("models/pawns/{}.glb", skin);
        // Three indices make a triangle, so the limit is 500 triangles.
        EXPECT_LE(Assets::Load<Mesh>(file + ":Body")->Data().indices.size(), 3u * 500);
        const Ref<SceneObject> hips = Assets::Load<SceneObject>(file)->FindChild("Hips");
        EXPECT_EQ(hips->Child(0).Name(), "LeftThigh");
        EXPECT_LT(hips->Child(0).Position().x, 0);
        // The dino has one more child ahead of its spine.
        EXPECT_EQ(hips->Child(skin == std::string_view("dino") ? 3 : 2).Name(), "Spine");
        EXPECT_TRUE(Assets::Exists(fmt::format("resources/{0}/{0}_ZombieRun.animMap", skin)));
    }
}

}  // namespace
}  // namespace kavrel
