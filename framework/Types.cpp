/*
 * Enters the framework's types in the registry that a world is built with, and adds two hooks
 * around the first scene. Components, assets and cheat page wrappers all go through the same Add
 * call. Other code then reaches them through the registry, as CheatManager does when it collects
 * its pages.
 */
#include "framework/Types.h"

#include "framework/analytics/AnalyticManager.h"
#include "framework/core/ApplicationHelper.h"
#include "framework/core/NGameplayCore.h"
#include "framework/core/NarvLibAnchor.h"
#include "framework/core/NarvLibSettings.h"
#include "framework/debug/BetterGUI.h"
#include "framework/debug/CheatManager.h"
#include "framework/debug/Performance.h"
#include "framework/economy/Coin.h"
#include "framework/economy/MoneyTexts.h"
#include "framework/effects/CameraShake.h"
#include "framework/effects/SlowmoManager.h"
#include "framework/effects/WaterManager.h"
#include "framework/input/Controls.h"
#include "framework/input/VirtualJoystick.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelMap.h"
#include "framework/pools/MasterPool.h"
#include "framework/save/SaveManager.h"
#include "framework/screens/FadeToColor.h"
#include "framework/screens/ResultScreens.h"
#include "framework/screens/TitleScreen.h"
#include "framework/shop/ShopButtons.h"
#include "framework/shop/ShopPaging.h"
#include "framework/shop/ShopUIItemSlot.h"
#include "framework/shop/ShopUIManager.h"
#include "framework/shop/UI3DCamera.h"
#include "framework/skins/SkinAppliers.h"
#include "framework/skins/SkinManager.h"
#include "framework/text/I18n.h"
#include "framework/text/TranslateTMP.h"
#include "framework/themes/Theme.h"
#include "framework/themes/ThemeHandlers.h"
#include "framework/time/Timer.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddFrameworkTypes(TypeRegistry& types) {
    // NarvLibAnchor looks for TimerManager, SaveManager and NGameplayCore on its own object and
    // puts them in their singleton slots.
    types.Add<NarvLibSettings, NarvLibAnchor, NGameplayCore, SaveManager, TimerManager>();
    // AnalyticManager listens to NGameManager's state changes, and AnalyticsDebugHandler registers
    // itself with AnalyticManager.
    types.Add<NGameSettings, NGameManager, AnalyticManager, AnalyticsDebugHandler>();
    types.Add<TitleScreen, WinScreen, GameOverScreen, FadeToColor, TranslateTMP>();
    types.Add<GameLevel, LevelList, LevelSettings, LevelManager>();
    types.Add<LevelMapSlot, LevelMapUI, LevelProgressBar, LevelText>();
    types.Add<Theme, ThemeManager, MaterialPropertyThemeHandler, UIMaterialPropertyThemeHandler>();
    types.Add<UniformPropertyThemeHandler, MaterialThemeHandler, UIMaterialThemeHandler>();
    types.Add<UIGraphicColorThemeHandler, UISpriteThemeHandler, SkyBoxThemeChanger>();
    types.Add<GSoftCurrency, Coin, PlayerTag, CoinText, UIRewardMoney>();
    types.Add<SkinItem, SkinSettings, SkinManager, SkinProvider, BotRandomSkin>();
    types.Add<SkinPrefabApplier, SkinMaterialApplier, SkinUISpriteApplier>();
    types.Add<ShopSettings, ShopUIManager, ShopPageGridPanel, ShopUIArrow, ShopUIDot, ShopUIDotList>();
    types.Add<ShopUIItemSlot, ShopUIItemSlot3D, ShopUIItemSlotSprite, UI3DCamera>();
    types.Add<UnlockRandomBottomPanel, RandomUnlockButton, ShopUIAdButton, EnergyButton>();
    types.Add<SlowmoManager, CameraShake, WaterManager>();
    types.Add<VirtualJoystick, MobileToggle, ButtonAntiMasher>();
    // DebugSkin is an asset that NarvLibSettings refers to, and BetterGUI applies it.
    types.Add<PerformanceDebugger, PerformanceReporter, GizmosHelper, DebugSkin, CheatManager>();
    // Each wrapper carries a CheatPageFactory attribute. CheatManager::Start walks the registered
    // types and makes one page per factory, so a page left out here doesn't appear in the menu.
    types.Add<CheatPage<I18nCheat>, CheatPage<LevelCheat>, CheatPage<SaveManagerCheat>,
              CheatPage<PerformanceCheatUI>>();

    types.beforeFirstScene.push_back(I18n::Reset);
    // Clears IsQuitting, which may be left over from earlier, and subscribes the handler that sets
    // it when the program quits.
    types.afterFirstScene.push_back(ApplicationHelper::RunOnStart);
}

}  // namespace kavrel
