#pragma once

#include "framework/skins/SkinItem.h"
#include "gameplay/pawns/Team.h"

namespace kavrel {

class HalfCorpse;
class Pawn;

/// What a bite does to a survivor's looks: a change of material, or a zombie in its place.
enum class SkinConversionType { COLOR, REPLACE };

/// A skin for the whole crowd. The player holds 1 of it once it is earned, and 2 once it is claimed.
class QSkinItem final : public SkinItem {
public:
    using TeamMaterials = std::array<Ref<kavrel::Material>, kTeamCount>;

    static void Describe(Type<QSkinItem>& type);

    Ref<Pawn> GetPrefabForTeam(Team team) const {
        return team == Team::ZOMBIE ? ZombiePrefab : SurvivorPrefab;
    }

    Ref<Pawn> SurvivorPrefab;
    /// May be the same template.
    Ref<Pawn> ZombiePrefab;
    SkinConversionType SkinConverionType = SkinConversionType::COLOR;
    TeamMaterials PawnMaterials;
    Ref<kavrel::Material> DissolveMaterial;
    Ref<kavrel::Material> DeadPawnMaterial;
    TeamMaterials PawnMaterials_lowQuality;
    Ref<kavrel::Material> DeadPawnMaterial_lowQuality;
    Ref<HalfCorpse> TopPrefab;
    Ref<HalfCorpse> BottomPrefab;
    /// The upward acceleration of the limb that a balloon carries.
    float BalloonForce = 30;

    // How the victory screen shows it off.
    Ref<SceneObject> PopupPreviewObject;
    float PopupPreviewCameraDistance = 10;
    Vector3 PopupPreviewLocalOffset{};
    Vector3 PopupPreviewStartRotation{};
    Vector3 PopupPreviewRotateAxis = kUp;
    /// The preview's fill at no progress and at full.
    Vector2 MinMaxHeight{0, 1};
};

class HelicoSkins final : public SkinItem {};

}  // namespace kavrel
