/*
 * Makes `ParticleSystem` known to the type registry it is handed.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddParticleTypes(TypeRegistry& types) { types.Add<ParticleSystem>(); }

}  // namespace kavrel
