/*
 * Enters the component types of the level's elements in the registry it is given, from bridges and
 * barrels to traps and the crane's corrector; a new element type has to be added to these lists.
 */
#include "gameplay/elements/BlockingElements.h"
#include "gameplay/elements/Breakables.h"
#include "gameplay/elements/ExplosiveBarrel.h"
#include "gameplay/elements/PawnKillerObstacle.h"
#include "gameplay/elements/Traps.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddElementTypes(TypeRegistry& types) {
    types.Add<BlockingElement, Bridge, LadderElement, LadderTrigger, Shatter, BreakableElement,
              BreakableBridge, PopBox>();
    types.Add<ExplosiveBarrel, FallingExplosiveBarrel, PawnKillerObstacle, SuspendedTrap,
              AuxiliaryTrapTrigger, BillboardTrap, LogTrap, TelescopicCrane, CraneBlockCorrector>();
}

}  // namespace kavrel
