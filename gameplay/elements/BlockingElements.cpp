/*
 * Opens a level path once its obstacle has been used. Start closes the next waypoint, and
 * OnOpenAccess opens it. Bridge and ladder both start a tween on the first use and open the path
 * later, through a callback. The ladder's two triggers report pawns through an event, which the
 * ladder turns into the start and end of a climb.
 */
#include "gameplay/elements/BlockingElements.h"

#include "framework/time/ComponentExt.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/elements/Traps.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/WayPoint.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Type.h"
#include "platform/tween/Tween.h"

namespace kavrel {
namespace {

constexpr float kSwingSeconds = 0.5f;
constexpr float kLadderDropSeconds = 1;
// Shorter than the drop of 1 second, so the path opens 0.2 seconds before the bounce ends.
constexpr float kLadderOpensAfter = 0.8f;

}  // namespace

void BlockingElement::Describe(Type<BlockingElement>& type) {
    type.Base<Interactible>().Field("m_nextWaypoint", &BlockingElement::m_nextWaypoint);
}

void BlockingElement::Start() { m_nextWaypoint->IsActive = false; }

void BlockingElement::OnOpenAccess() { m_nextWaypoint->IsActive = true; }

void Bridge::Describe(Type<Bridge>& type) {
    type.Base<BlockingElement>()
        .Field("m_bridge", &Bridge::m_bridge)
        .Field("m_bridgePoofFX", &Bridge::m_bridgePoofFX)
        .Field("m_endRotation", &Bridge::m_endRotation)
        .Field("m_easeCurve", &Bridge::m_easeCurve);
}

void Bridge::OnUsed(Vector3) {
    // Use raises UseCount after OnUsed returns, so the first use still sees zero here.
    if (UseCount > 0) return;
    // The path opens only once the deck is down, or the front runners would fall through.
    Tween::LocalRotation(m_bridge, m_endRotation, kSwingSeconds)
        .SetEase(m_easeCurve)
        .OnComplete(this, &Bridge::Land);
}

void Bridge::Land() {
    m_bridgePoofFX->Play();
    Haptics::Play(HapticType::SoftImpact);
    OnOpenAccess();
}

void LadderTrigger::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger()) return;
    // The lookup is on the collider's own object, so a collider on a child of a pawn raises
    // nothing.
    if (const Ref<Pawn> pawn = other.Owner().GetComponent<Pawn>()) TriggerEnter(*pawn);
}

void LadderElement::Describe(Type<LadderElement>& type) {
    type.Base<BlockingElement>()
        .Field("m_ladderObject", &LadderElement::m_ladderObject)
        .Field("m_ropeObject", &LadderElement::m_ropeObject)
        .Field("m_ladderInitialHeight", &LadderElement::m_ladderInitialHeight)
        .Field("m_topTrigger", &LadderElement::m_topTrigger)
        .Field("m_bottomTrigger", &LadderElement::m_bottomTrigger)
        .Field("m_forwardPoint", &LadderElement::m_forwardPoint);
}

void LadderElement::Start() {
    BlockingElement::Start();
    m_nextWaypoint->IsFlatWayPoint = true;
    SceneObject& rope = m_ropeObject->Owner();
    // The rope is raised by this height from where it stands, while the ladder's height is set
    // outright, because its drop ends at local height 0.
    rope.SetLocalPosition(rope.LocalPosition() + kUp * m_ladderInitialHeight);
    const Vector3 foot = m_ladderObject->LocalPosition();
    m_ladderObject->SetLocalPosition({foot.x, m_ladderInitialHeight, foot.z});
    m_bottomTrigger->TriggerEnter.Add(this, &LadderElement::OnBottomReached);
    m_topTrigger->TriggerEnter.Add(this, &LadderElement::OnTopReached);
    ++Crowd().LadderInLevel;
}

void LadderElement::OnUsed(Vector3 direction) {
    if (UseCount > 0) return;
    Tween::LocalPosition(m_ladderObject, Axis::Y, 0, kLadderDropSeconds).SetEase(Ease::OutBounce);
    ComponentExt::InvokeAfter(this, kLadderOpensAfter, {this, &LadderElement::OnOpenAccess});
    // The rope keeps its own UseCount, so this does nothing more if it was already shot.
    m_ropeObject->Use(direction);
}

void LadderElement::OnBottomReached(Pawn& pawn) { pawn.StartClimbingLadder(*m_ladderObject); }

void LadderElement::OnTopReached(Pawn& pawn) {
    // Scales the local offset to world length: 0.5 at a scale of 2 gives 1.
    pawn.EndClimbingLadder(m_forwardPoint->LocalPosition().z * m_forwardPoint->WorldScale().z);
}

}  // namespace kavrel
