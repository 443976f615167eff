/*
 * Adds the level types to the registry in two groups: first the level, its builders and scenery,
 * then the trigger zones.
 */
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/levels/Scenery.h"
#include "gameplay/levels/Zones.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddLevelTypes(TypeRegistry& types) {
    types.Add<Level, LevelGenerator, LevelListIndexReplacer, LevelPreview, EndGameBrick, Rotate,
              FrictionFixer>();
    types.Add<WaitForSurvivorTrigger, HelipadReachedTrigger, EndGameTrigger, FallZone, KillZone>();
}

}  // namespace kavrel
