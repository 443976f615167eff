/*
 * Registers the manager and the counter label with the given type registry.
 */
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/crowd/PawnCount.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddCrowdTypes(TypeRegistry& types) { types.Add<CrowdManager, PawnCount>(); }

}  // namespace kavrel
