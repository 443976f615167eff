/*
 * Binds the settings asset's fields to the names they are described by, one string for each member
 * and spelled like it.
 */
#include "meta/settings/GameSettings.h"

#include "framework/economy/GItem.h"
#include "gameplay/guns/GunLogic.h"
#include "gameplay/spawning/Parachute.h"
#include "meta/settings/QSkinItem.h"
#include "platform/render/Material.h"
#include "platform/scene/Type.h"
#include "platform/ui/Sprite.h"

namespace kavrel {

void GameSettings::Describe(Type<GameSettings>& type) {
    // GunLogicPrefabs goes in as a single field, an array of four slots indexed by BulletType, so
    // reordering that enum changes which slot a bullet type reads.
    type.Field("OrangeUsedMaterial", &GameSettings::OrangeUsedMaterial)
        .Field("DefaultSkin", &GameSettings::DefaultSkin)
        .Field("ZombieCurrency", &GameSettings::ZombieCurrency)
        .Field("FreeRewardTextColor", &GameSettings::FreeRewardTextColor)
        .Field("NotEnoughMoneyTextColor", &GameSettings::NotEnoughMoneyTextColor)
        .Field("DollarIconButton", &GameSettings::DollarIconButton)
        .Field("VideoIconButton", &GameSettings::VideoIconButton)
        .Field("ParachutePrefab", &GameSettings::ParachutePrefab)
        .Field("GunLogicPrefabs", &GameSettings::GunLogicPrefabs);
}

}  // namespace kavrel
