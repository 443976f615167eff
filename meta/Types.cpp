/*
 * Registers the types of this folder with a type registry, in groups that roughly follow the
 * subfolders. AddMetaTypes names each type as a template argument, so its header has to be
 * included here, and a new type has to be put into one of the lists by hand.
 */
#include "meta/Types.h"

#include "meta/audio/AudioMrg.h"
#include "meta/debug/CheatPages.h"
#include "meta/debug/DebugOptions.h"
#include "meta/debug/UAWndow.h"
#include "meta/notifications/NotificationManager.h"
#include "meta/results/GameOverScreenTovin.h"
#include "meta/results/GaugeUI.h"
#include "meta/results/MultiplierUI.h"
#include "meta/results/VictoryWidgets.h"
#include "meta/results/WinScreenTovin.h"
#include "meta/settings/GameSettings.h"
#include "meta/settings/QSkinItem.h"
#include "meta/settings/SettingsBar.h"
#include "meta/settings/SettingsView.h"
#include "meta/settings/TovinTheme.h"
#include "meta/shops/GoldGunScreen.h"
#include "meta/shops/ShopPageHandler.h"
#include "meta/shops/ShopWidgets.h"
#include "meta/skins/SkinUnlocker.h"
#include "meta/startup/CheckDevice.h"
#include "meta/startup/StartupScenes.h"
#include "meta/tutorial/FTUEHelp.h"
#include "meta/tutorial/GuidFightScreen.h"
#include "meta/tutorial/GuideManager.h"
#include "meta/tutorial/Hints.h"
#include "meta/upgrades/UpgradeButtons.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/wheel/AlternativeLevelUI.h"
#include "meta/wheel/BulletWheelUI.h"
#include "meta/widgets/PulseButton.h"
#include "meta/widgets/SaveFailedNotice.h"
#include "meta/widgets/Widgets.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddMetaTypes(TypeRegistry& types) {
    // The cheat pages depend on three of these: they fetch GameSettings through SingletonHelper,
    // read materials from QSkinItem and cast the current theme to TovinTheme.
    types.Add<GameSettings, QSkinItem, HelicoSkins, TovinTheme>();
    // AudioSourcePool is absent because it is a plain member of AudioMrg and not a component.
    types.Add<AudioMrg, ButtonSoundBehaviour>();
    types.Add<FTUEHelp>();
    types.Add<GuideManager, GuidFightScreen, CircleGuidance, NotificationManager, NotificationScreen>();
    types.Add<BulletWheelUI, WheelButton, LaserButton, AlternativeLevelUI>();
    types.Add<SkinUnlockerSettings, SkinUnlocker, QSkinPreview>();
    types.Add<SplashScreen, LoadingScene_, CheckDevice>();
    types.Add<WinScreenTovin, GameOverScreenTovin, MultiplierUI, GaugeUI, RateScreen, NextLevelButton,
              WinText>();
    types.Add<UpgradeManager, TimeUpgradeButton, CitizenUpgradeButton, WeaponUpgradeButton>();
    types.Add<SettingsView, SettingButton, SettingsBar, HapticsButton>();
    types.Add<FTUESign, Countdown, PlayButton>();
    types.Add<PulseButton, PunchScale, HideCanvas, PinToSafeArea, ComingSoonButton, SaveFailedNotice>();
    types.Add<ShopPageHandler, ShopSkinSlot, GoldGunScreen, GameTip, GunShopButton, SkinShopButton>();
    // The money page calls DebugOptions, and UACheatUI fetches UAWndow through SingletonHelper.
    types.Add<UAWndow, DebugOptions>();
    // CheatPage makes a separate type for each page it wraps, so every page needs its own entry.
    types
        .Add<CheatPage<MoneyCheatUI>, CheatPage<AdCheatUI>, CheatPage<DosageCheatUI>, CheatPage<UACheatUI>>();
}

}  // namespace kavrel
