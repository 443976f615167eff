/*
 * Checks three helpers behind the game's effects: particles set off in turn, a skin borrowed from
 * another model, and text formatting with missing parts. The first two spawn small objects and
 * read their components, and the last calls plain functions.
 */
#include "gameplay/effects/PawnLooks.h"
#include "gameplay/effects/RewardEffects.h"
#include "gameplay/effects/TextUtil.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Mesh.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using EffectHelpersTest = WorldTest;

TEST_F(EffectHelpersTest, WinParticlesGoOffOneAfterAnother) {
    // The repeat makes two children, Burst0 and Burst1, which the component finds by those names.
    const Ref<SceneObject> show = Spawn(R"({
        "components": {"WinParticles": {"particles": ["Burst0", "Burst1"]}},
        "children": [{"repeat": 2, "name": "Burst$i", "template": "templates/effects/Dust"}]})");
    const auto playing = [&](const char* name) {
        return show->FindChild(name)->GetComponent<ParticleSystem>()->IsPlaying();
    };
    show->GetComponent<WinParticles>()->Play();
    RunSeconds(0.15f);
    EXPECT_TRUE(playing("Burst0"));
    // The second burst starts somewhere between 0.15 and 0.25 seconds after Play, so both sides of
    // that moment are checked.
    EXPECT_FALSE(playing("Burst1"));
    RunSeconds(0.1f);
    EXPECT_TRUE(playing("Burst1"));
}

TEST_F(EffectHelpersTest, ABorrowedSkinIsBoundToTheBorrowersOwnBones) {
    const Ref<SkinnedMeshRenderer> lender =
        Spawn(R"({"template": "models/pawns/default.glb"})")->GetComponentInChildren<SkinnedMeshRenderer>();
    const Ref<SceneObject> borrower =
        Spawn(R"({"template": "models/pawns/default.glb", "components": {"SkinnedMeshUpdater": {}}})");
    const Ref<SkinnedMeshRenderer> skin = borrower->GetComponentInChildren<SkinnedMeshRenderer>();
    // Empties the renderer but remembers its bones, so that the result can be compared with what
    // the model had at first.
    const std::vector<Ref<SceneObject>> ownBones = std::exchange(skin->bones, {});
    skin->mesh = {};

    const Ref<SkinnedMeshUpdater> updater = borrower->GetComponent<SkinnedMeshUpdater>();
    // The lender has to be set before the update, which copies from it.
    updater->original = lender;
    updater->UpdateMeshRenderer();
    EXPECT_EQ(skin->mesh, lender->mesh);
    // Both models have like bones, but they are different objects. Had the lender's been taken
    // over, the skin would move with the lender. The order counts too, since the mesh refers to
    // bones by index.
    EXPECT_EQ(skin->bones, ownBones);
}

TEST_F(EffectHelpersTest, AMissingPatternOrValueFormatsToNothing) {
    using Ovd::Scripts::Core::TextUtil;
    EXPECT_EQ(TextUtil::Format("{0}_{1}", FormatValue(1), FormatValue(2)), "1_2");
    EXPECT_EQ(TextUtil::Format(std::nullopt, FormatValue(1), FormatValue(2)), "");
    // One missing value empties the whole text, instead of leaving a half-filled "1_".
    EXPECT_EQ(TextUtil::Format("{0}_{1}", FormatValue(1), std::nullopt), "");
    EXPECT_EQ(TextUtil::Format("{0}", std::nullopt), "");
}

}  // namespace
}  // namespace kavrel
