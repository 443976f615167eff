/*
 * Hands the pawn components to the type registry in one call; a new component of this group
 * belongs in the list.
 */
#include "gameplay/pawns/HalfCorpse.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "gameplay/pawns/PawnRelays.h"
#include "gameplay/pawns/WayPoint.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddPawnTypes(TypeRegistry& types) {
    types.Add<Pawn, HalfCorpse, PawnFXManager, PawnAnimationCallback, PawnVisibilityHandler, WayPoint>();
}

}  // namespace kavrel
