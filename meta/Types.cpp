#include "meta/Types.h"

#include "meta/audio/AudioMrg.h"
#include "meta/debug/CheatPages.h"
#include "meta/debug/DebugOptions.h"
#include "meta/debug/UAWndow.h"
#include "meta/settings/GameSettings.h"
#include "meta/settings/QSkinItem.h"
#include "meta/settings/TovinTheme.h"
#include "meta/tutorial/FTUEHelp.h"
#include "meta/wheel/AlternativeLevelUI.h"
#include "meta/wheel/BulletWheelUI.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddMetaTypes(TypeRegistry& types) {
    types.Add<GameSettings, QSkinItem, HelicoSkins, TovinTheme>();
    types.Add<AudioMrg, ButtonSoundBehaviour>();
    types.Add<FTUEHelp>();
    types.Add<BulletWheelUI, WheelButton, LaserButton, AlternativeLevelUI>();
    types.Add<UAWndow, DebugOptions>();
    types
        .Add<CheatPage<MoneyCheatUI>, CheatPage<AdCheatUI>, CheatPage<DosageCheatUI>, CheatPage<UACheatUI>>();
}

}  // namespace kavrel
