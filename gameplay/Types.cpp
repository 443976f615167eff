#include "gameplay/Types.h"

#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/Markers.h"
#include "gameplay/camera/SplineTriggerHandler.h"
#include "gameplay/crowd/PawnCount.h"
#include "gameplay/elements/BlockingElements.h"
#include "gameplay/elements/Breakables.h"
#include "gameplay/elements/ExplosiveBarrel.h"
#include "gameplay/elements/PawnKillerObstacle.h"
#include "gameplay/elements/Traps.h"
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/levels/Scenery.h"
#include "gameplay/levels/Zones.h"
#include "gameplay/pawns/HalfCorpse.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "gameplay/pawns/PawnRelays.h"
#include "gameplay/pawns/WayPoint.h"
#include "gameplay/spawning/EnemyBubble.h"
#include "gameplay/spawning/Parachute.h"
#include "gameplay/spawning/SpawnZone.h"
#include "gameplay/spawning/Spawners.h"
#include "gameplay/spawning/SurvivorTriggers.h"

namespace kavrel {

// Each is defined in its folder's Types.cpp.
void AddGunTypes(TypeRegistry& types);
void AddHudTypes(TypeRegistry& types);
void AddEffectTypes(TypeRegistry& types);

void AddGameplayTypes(TypeRegistry& types) {
    types.Add<CrowdManager, PawnCount>();
    types.Add<Pawn, HalfCorpse, PawnFXManager, PawnAnimationCallback, PawnVisibilityHandler, WayPoint>();
    types.Add<CameraController, SplineTriggerHandler, LevelOverviewPoint, EndGameCameraPoint,
              EndGameHelicopterPoint, EndGameCameraSpline>();
    types.Add<Level, LevelGenerator, LevelListIndexReplacer, LevelPreview, EndGameBrick, Rotate,
              FrictionFixer>();
    types.Add<WaitForSurvivorTrigger, HelipadReachedTrigger, EndGameTrigger, FallZone, KillZone>();
    types.Add<SpawnZone, SpawnHouseTrigger, SpawnWall, SpawnWallTrigger, MultiSpawnZone, IndividualSpawner,
              ZombieWakeTrigger, EnemyBubble, Parachute>();
    types.Add<BlockingElement, Bridge, LadderElement, LadderTrigger, Shatter, BreakableElement,
              BreakableBridge, PopBox>();
    types.Add<ExplosiveBarrel, FallingExplosiveBarrel, PawnKillerObstacle, SuspendedTrap,
              AuxiliaryTrapTrigger, BillboardTrap, LogTrap, TelescopicCrane, CraneBlockCorrector>();
    AddGunTypes(types);
    AddHudTypes(types);
    AddEffectTypes(types);
}

}  // namespace kavrel
