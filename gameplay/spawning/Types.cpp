/*
 * Registers the spawning components in one call, covering the houses, walls, single spawners and
 * their triggers as well as the enemy bubble and the parachute.
 */
#include "gameplay/spawning/EnemyBubble.h"
#include "gameplay/spawning/Parachute.h"
#include "gameplay/spawning/SpawnZone.h"
#include "gameplay/spawning/Spawners.h"
#include "gameplay/spawning/SurvivorTriggers.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddSpawningTypes(TypeRegistry& types) {
    types.Add<SpawnZone, SpawnHouseTrigger, SpawnWall, SpawnWallTrigger, MultiSpawnZone, IndividualSpawner,
              ZombieWakeTrigger, EnemyBubble, Parachute>();
}

}  // namespace kavrel
