#include "gameplay/effects/LoadAniTexture.h"
#include "gameplay/effects/PawnEffects.h"
#include "gameplay/effects/PawnLooks.h"
#include "gameplay/effects/RewardEffects.h"
#include "gameplay/guns/Beams.h"
#include "gameplay/guns/Gun.h"
#include "gameplay/guns/InputController.h"
#include "gameplay/guns/LaserLogic.h"
#include "gameplay/hud/CrossHair.h"
#include "gameplay/hud/HealthBarUI.h"
#include "gameplay/hud/IndicatorArrow.h"
#include "gameplay/hud/PlusOneFX.h"
#include "gameplay/hud/TestBuild.h"
#include "gameplay/hud/UIEscapedSurvivor.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

/// The guns, and the HUD and effects that answer them.
void AddGunTypes(TypeRegistry& types) {
    types.Add<InputController, Gun, CheatPage<GunCheatManager>>();
    types.Add<RaycastLogic, BalloonLogic, LaserLogic, FireLogic, Skarv_Laser, Skarv_Laser2>();
    types.Add<CrossHairManager, SniperCrosshair, ReticleSkin, PlusOneFXManager, PlusOneFX, HeadShotFX>();
    types.Add<HealthBarUI, UIEscapedSurvivor, IndicatorArrow, IndicatorArrowHider, DestroyOnRelease,
              DebugHelper>();
    types.Add<FireFX, Balloon, DolarFX, WinParticles, LoadAniTexture, MaterialABTest, SkinnedMeshUpdater>();
}

}  // namespace kavrel
