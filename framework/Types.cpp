#include "framework/Types.h"

#include "framework/analytics/AnalyticManager.h"
#include "framework/core/ApplicationHelper.h"
#include "framework/core/NGameplayCore.h"
#include "framework/core/NarvLibAnchor.h"
#include "framework/core/NarvLibSettings.h"
#include "framework/debug/Performance.h"
#include "framework/effects/CameraShake.h"
#include "framework/effects/SlowmoManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/pools/MasterPool.h"
#include "framework/save/SaveManager.h"
#include "framework/skins/SkinManager.h"
#include "framework/text/I18n.h"
#include "framework/themes/Theme.h"
#include "framework/time/Timer.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddFrameworkTypes(TypeRegistry& types) {
    types.Add<NarvLibSettings, NarvLibAnchor, NGameplayCore, SaveManager, TimerManager>();
    types.Add<NGameSettings, NGameManager, AnalyticManager, AnalyticsDebugHandler>();
    types.Add<GameLevel, LevelList, LevelSettings, LevelManager>();
    types.Add<Theme, ThemeManager>();
    types.Add<GSoftCurrency>();
    types.Add<SkinItem, SkinSettings, SkinManager, SkinProvider, BotRandomSkin, SkinPrefabApplier>();
    types.Add<SlowmoManager, CameraShake>();
    types.Add<PerformanceDebugger, PerformanceReporter, GizmosHelper>();

    types.beforeFirstScene.insert(types.beforeFirstScene.end(), {MasterPool::Reset, I18n::Reset});
    types.afterFirstScene.push_back(ApplicationHelper::RunOnStart);
}

}  // namespace kavrel
