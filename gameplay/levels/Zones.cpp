/*
 * Turns colliders that enter a level's trigger volumes into calls on the pawn they belong to. Most
 * zones narrow the collider to a solid body and leave the consequences to the pawn. The kill zone
 * instead takes pawns out of their team and clears away what touches it.
 */
#include "gameplay/levels/Zones.h"

#include "framework/pools/MasterPool.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/pawns/HalfCorpse.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/physics/Collider.h"

namespace kavrel {
namespace {

// Trigger colliders are passed over, so a pawn's own trigger cannot set a zone off ahead of its
// body.
Ref<Pawn> BodyOfPawn(const Collider& collider) {
    return collider.IsTrigger() ? Ref<Pawn>() : Pawn::Of(collider);
}
Ref<Pawn> BodyOfSurvivor(const Collider& collider) {
    return Pawn::IsSurvivorBody(collider) ? Pawn::Of(collider) : Ref<Pawn>();
}

}  // namespace

void WaitForSurvivorTrigger::Describe(Type<WaitForSurvivorTrigger>& type) {
    type.Base<Interactible>()
        .Field("m_helicopterDistanceWhenNPCCross", &WaitForSurvivorTrigger::m_helicopterDistanceWhenNPCCross)
        .Field("m_shouldNotRealign", &WaitForSurvivorTrigger::m_shouldNotRealign);
}

void WaitForSurvivorTrigger::Wake() { SingletonHelper::InitSingleton<WaitForSurvivorTrigger>(this, true); }

void WaitForSurvivorTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Pawn> survivor = BodyOfSurvivor(other);
    if (!survivor) return;
    // Told to each survivor that crosses, whereas the use and the camera call below need UseCount
    // to be 0 still.
    survivor->OnSlowmoWaitReached(m_shouldNotRealign);
    if (UseCount > 0) return;
    Use(kZero);
    CameraRig().OnNPCReachedWaitZone(m_helicopterDistanceWhenNPCCross);
}

void HelipadReachedTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<Pawn> survivor = BodyOfSurvivor(other)) survivor->OnHelipadReached();
}

void EndGameTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<Pawn> pawn = BodyOfPawn(other)) pawn->OnEndReached();
}

void FallZone::OnTriggerEnter(Collider& other) {
    if (const Ref<Pawn> pawn = BodyOfPawn(other)) pawn->OnFallTrigger();
}

void KillZone::OnTriggerEnter(Collider& other) {
    // Unlike the other zones, this one accepts trigger colliders too.
    if (const Ref<Pawn> pawn = Pawn::Of(other)) {
        // Only the first of its colliders finds it still in its team.
        if (Crowd().Forget(*pawn)) Crowd().RemovePawnInTeam(*pawn);
        // A pawn with a parent belongs to the level and is not handed to a pool.
        if (!pawn->Owner().Parent()) MasterPool::ReturnObject(pawn->OriginalPrefab, pawn);
    } else if (const auto half = other.Owner().GetComponentInParent<HalfCorpse>()) {
        half->Unspawn();
    } else {
        Destroy(other.Owner());
    }
}

}  // namespace kavrel
