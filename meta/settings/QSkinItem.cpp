/*
 * Describes a crowd skin's fields by name, on top of what SkinItem brings: the pawn templates, the
 * materials in two qualities, the corpse halves and the way the victory popup frames its preview.
 */
#include "meta/settings/QSkinItem.h"

#include "gameplay/pawns/HalfCorpse.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/render/Material.h"
#include "platform/scene/Type.h"

namespace kavrel {

void QSkinItem::Describe(Type<QSkinItem>& type) {
    // The inherited fields come in through the base and are not listed again; PreviewObject and
    // m_goldenVariant, which GoldGunScreen reads, are SkinItem's. PawnMaterials and its low
    // quality twin hold kTeamCount entries, one for a team.
    type.Base<SkinItem>()
        .Field("SurvivorPrefab", &QSkinItem::SurvivorPrefab)
        .Field("ZombiePrefab", &QSkinItem::ZombiePrefab)
        .Field("SkinConverionType", &QSkinItem::SkinConverionType)
        .Field("PawnMaterials", &QSkinItem::PawnMaterials)
        .Field("DissolveMaterial", &QSkinItem::DissolveMaterial)
        .Field("DeadPawnMaterial", &QSkinItem::DeadPawnMaterial)
        .Field("PawnMaterials_lowQuality", &QSkinItem::PawnMaterials_lowQuality)
        .Field("DeadPawnMaterial_lowQuality", &QSkinItem::DeadPawnMaterial_lowQuality)
        .Field("TopPrefab", &QSkinItem::TopPrefab)
        .Field("BottomPrefab", &QSkinItem::BottomPrefab)
        .Field("BalloonForce", &QSkinItem::BalloonForce)
        .Field("PopupPreviewObject", &QSkinItem::PopupPreviewObject)
        .Field("PopupPreviewCameraDistance", &QSkinItem::PopupPreviewCameraDistance)
        .Field("PopupPreviewLocalOffset", &QSkinItem::PopupPreviewLocalOffset)
        .Field("PopupPreviewStartRotation", &QSkinItem::PopupPreviewStartRotation)
        .Field("PopupPreviewRotateAxis", &QSkinItem::PopupPreviewRotateAxis)
        .Field("MinMaxHeight", &QSkinItem::MinMaxHeight);
}

}  // namespace kavrel
