/*
 * Adds the HUD's component types to the registry it is given, from crosshairs and popups to
 * debugging aids. KillPopup itself is not added, only its two final subclasses.
 */
#include "gameplay/hud/CrossHair.h"
#include "gameplay/hud/HealthBarUI.h"
#include "gameplay/hud/IndicatorArrow.h"
#include "gameplay/hud/PlusOneFX.h"
#include "gameplay/hud/TestBuild.h"
#include "gameplay/hud/UIEscapedSurvivor.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddHudTypes(TypeRegistry& types) {
    types.Add<CrossHairManager, SniperCrosshair, ReticleSkin, PlusOneFXManager, PlusOneFX, HeadShotFX>();
    types.Add<HealthBarUI, UIEscapedSurvivor, IndicatorArrow, IndicatorArrowHider, DestroyOnRelease,
              DebugHelper>();
}

}  // namespace kavrel
