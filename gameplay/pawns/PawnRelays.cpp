/*
 * Forwards animation events and renderer visibility changes to the pawn that each component refers
 * to, so that the pawn itself need not sit on those objects.
 */
#include "gameplay/pawns/PawnRelays.h"

#include "gameplay/pawns/Pawn.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Type.h"

namespace kavrel {

void PawnAnimationCallback::Describe(Type<PawnAnimationCallback>& type) {
    // Wraps a Pawn method as a method of the callback, so a clip event finds it by name; m_pawn
    // must be set before one fires.
    const auto relay = [](void (Pawn::*event)()) {
        return [event](PawnAnimationCallback& self) { (*self.m_pawn.*event)(); };
    };
    type.Field("m_pawn", &PawnAnimationCallback::m_pawn)
        .Method("OnEnterHelicopter", relay(&Pawn::OnEnterHelicopter))
        .Method("OnStandUp", relay(&Pawn::OnStandUp))
        .Method("OnWakedUp", relay(&Pawn::OnWakedUp))
        .Method("OnBittingEnd", relay(&Pawn::OnBittingEnd))
        .Method("OnZombieEndGameFell", relay(&Pawn::OnZombieEndGameFell));
}

void PawnVisibilityHandler::Describe(Type<PawnVisibilityHandler>& type) {
    type.Field("m_pawn", &PawnVisibilityHandler::m_pawn);
}

void PawnVisibilityHandler::Wake() {
    Owner().GetComponent<Renderer>()->Watch().OnVisibilityChanged.Add(m_pawn.Get(), &Pawn::SetVisible);
}

}  // namespace kavrel
