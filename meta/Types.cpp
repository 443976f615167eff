#include "meta/Types.h"

#include "meta/audio/AudioMrg.h"
#include "meta/debug/CheatPages.h"
#include "meta/debug/DebugOptions.h"
#include "meta/debug/UAWndow.h"
#include "meta/settings/GameSettings.h"
#include "meta/settings/QSkinItem.h"
#include "meta/settings/TovinTheme.h"
#include "meta/shops/GoldGunScreen.h"
#include "meta/shops/ShopPageHandler.h"
#include "meta/shops/ShopWidgets.h"
#include "meta/skins/SkinUnlocker.h"
#include "meta/tutorial/FTUEHelp.h"
#include "meta/wheel/AlternativeLevelUI.h"
#include "meta/wheel/BulletWheelUI.h"
#include "meta/widgets/Widgets.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddMetaTypes(TypeRegistry& types) {
    types.Add<GameSettings, QSkinItem, HelicoSkins, TovinTheme>();
    types.Add<AudioMrg, ButtonSoundBehaviour>();
    types.Add<FTUEHelp>();
    types.Add<BulletWheelUI, WheelButton, LaserButton, AlternativeLevelUI>();
    types.Add<SkinUnlockerSettings, SkinUnlocker, QSkinPreview, PinToSafeArea>();
    types.Add<ShopPageHandler, ShopSkinSlot, GoldGunScreen, GameTip, GunShopButton, SkinShopButton>();
    types.beforeFirstScene.push_back(ShopPageHandler::Reset);
    types.Add<UAWndow, DebugOptions>();
    types
        .Add<CheatPage<MoneyCheatUI>, CheatPage<AdCheatUI>, CheatPage<DosageCheatUI>, CheatPage<UACheatUI>>();
}

}  // namespace kavrel
