/*
 * Adds seven types to the given TypeRegistry in a single call, so a caller needs just this one
 * function.
 */
#include "gameplay/effects/LoadAniTexture.h"
#include "gameplay/effects/PawnEffects.h"
#include "gameplay/effects/PawnLooks.h"
#include "gameplay/effects/RewardEffects.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddEffectTypes(TypeRegistry& types) {
    types.Add<FireFX, Balloon, DolarFX, WinParticles, LoadAniTexture, MaterialABTest, SkinnedMeshUpdater>();
}

}  // namespace kavrel
