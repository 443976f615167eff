/*
 * Changes how pawns look by writing to existing assets and renderers. One component pushes the
 * tuned colours into the default skin's materials, the other moves a mesh onto a different
 * skeleton.
 */
#include "gameplay/effects/PawnLooks.h"

#include "kit/effects/ShaderProperties.h"
#include "meta/settings/GameSettings.h"
#include "meta/settings/QSkinItem.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr std::array kDissolveProperties{ShaderProperties::BurntColor};

}  // namespace

void MaterialABTest::Start() {
    for (auto* color :
         {&Dosage::SurvivorColor, &Dosage::ZombieColor, &Dosage::NeutralColor, &Dosage::DeadColor}) {
        // All four colours share one handler, so a change to any of them rewrites the whole set.
        color->AddSync({this, &MaterialABTest::Refresh});
    }
}

void MaterialABTest::Reset() {
    const auto& skin = *SingletonHelper::Get<GameSettings>()->DefaultSkin;
    // PawnMaterials must hold at least three entries, in the order survivor, zombie, neutral.
    skin.PawnMaterials.at(0)->SetColor(Dosage::SurvivorColor);
    skin.PawnMaterials.at(1)->SetColor(Dosage::ZombieColor);
    skin.PawnMaterials.at(2)->SetColor(Dosage::NeutralColor);
    skin.DissolveMaterial->SetColor(Dosage::ZombieColor);
    skin.DissolveMaterial->Require(kDissolveProperties, "MaterialABTest");
    skin.DissolveMaterial->SetColor(ShaderProperties::BurntColor, Dosage::DeadColor);
    skin.DeadPawnMaterial->SetColor(Dosage::DeadColor);
}

void SkinnedMeshUpdater::Describe(Type<SkinnedMeshUpdater>& type) {
    type.Field("original", &SkinnedMeshUpdater::original)
        .Method("UpdateMeshRenderer", &SkinnedMeshUpdater::UpdateMeshRenderer);
}

void SkinnedMeshUpdater::UpdateMeshRenderer() {
    std::vector<Ref<SceneObject>> bones;
    for (const Ref<SceneObject> source : original->bones) {
        // Adds one entry for each source bone, even when nothing matches, because the mesh's
        // weights refer to bones by index and a skipped one would shift all that follow. The first
        // object of that name in the walk wins.
        Ref<SceneObject>& match = bones.emplace_back();
        Owner().Walk([&](SceneObject& object) {
            if (!match && source && object.Name() == source->Name()) match = object;
        });
    }
    SkinnedMeshRenderer& target = *Owner().GetComponentInChildren<SkinnedMeshRenderer>();
    target.mesh = original->mesh;
    target.bones = std::move(bones);
}

}  // namespace kavrel
