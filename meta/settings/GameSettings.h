#pragma once

#include "framework/core/Singleton.h"
#include "platform/base/Color.h"

namespace kavrel {

class GunLogic;
class Material;
class Parachute;
class QSkinItem;
class Sprite;
inline namespace NarvLib {
class GCurrency;
}

class GameSettings final : public SettingsAssetSingleton<GameSettings> {
public:
    static void Describe(Type<GameSettings>& type);

    /// For a crane's load once it has been dropped.
    Ref<Material> OrangeUsedMaterial;
    Ref<QSkinItem> DefaultSkin;
    /// The game's only currency.
    Ref<GCurrency> ZombieCurrency;

    // How the price on an upgrade button looks.
    Color FreeRewardTextColor = kWhite;
    Color NotEnoughMoneyTextColor = kWhite;
    Ref<Sprite> DollarIconButton;
    Ref<Sprite> VideoIconButton;

    Ref<Parachute> ParachutePrefab;
    /// By BulletType.
    std::array<Ref<GunLogic>, 4> GunLogicPrefabs;
};

}  // namespace kavrel
