/*
 * Sets level traps in motion when they are shot. Suspended loads, billboards and the crane free
 * frozen bodies and push them, while the log trap just pushes; a UseCount check makes later uses
 * do nothing. AuxiliaryTrapTrigger passes a use on to the elements of another trap. The crane
 * frees its cable end first and its block after a delay, and CraneBlockCorrector holds the hanging
 * block's rotation at each physics step.
 */
#include "gameplay/elements/Traps.h"

#include "framework/time/ComponentExt.h"
#include "meta/settings/GameSettings.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Type.h"
#include "platform/tween/Tween.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr float kCableImpulse = 1000;

constexpr float kSupportForce = 200;
constexpr float kSupportForceRadius = 4;
constexpr float kSupportUpward = 5;
constexpr Vector3 kFallenBillboard(0, 0, -90);
constexpr float kBillboardFallSeconds = 0.8f;

constexpr float kSwingSpeed = 14;
constexpr float kReleaseAfter = 0.6f;
constexpr float kThrowSpeed = 10;
constexpr float kThrowSpin = 1.5f;

// Clears every frozen axis so that forces can move the body, and returns it for chaining. The body
// must exist.
RigidBody& Freed(Ref<RigidBody> body) {
    body->SetFrozen(Freeze::None);
    return *body;
}

}  // namespace

void SuspendedTrap::Describe(Type<SuspendedTrap>& type) {
    type.Base<Interactible>()
        .Field("m_suspendedObject", &SuspendedTrap::m_suspendedObject)
        .Field("m_pointToDetach", &SuspendedTrap::m_pointToDetach)
        .Field("m_lineRenderer", &SuspendedTrap::m_lineRenderer)
        .Field("m_usedColor", &SuspendedTrap::m_usedColor)
        .Field("m_onUsed", &SuspendedTrap::m_onUsed);
}

void SuspendedTrap::OnUsed(Vector3 direction) {
    if (UseCount > 0) return;
    if (m_suspendedObject) {
        for (const Ref<RigidBody> body : m_suspendedObject->GetComponentsInChildren<RigidBody>()) Freed(body);
    }
    m_lineRenderer->OwnMaterial().SetColor(m_usedColor);
    // An impulse is divided by mass: 1000 on a body of mass 50 adds a speed of 20. A zero
    // direction frees the point without a push.
    Freed(m_pointToDetach).AddForce(direction * kCableImpulse, ForceMode::Impulse);
    Owner().GetComponent<Collider>()->SetEnabled(false);
    m_onUsed();
    SuspendedTrapEvent();
}

void AuxiliaryTrapTrigger::Describe(Type<AuxiliaryTrapTrigger>& type) {
    type.Base<Interactible>().Field("m_linkedTrap", &AuxiliaryTrapTrigger::m_linkedTrap);
}

void AuxiliaryTrapTrigger::Wake() {
    // The elements are collected once, so one added to the linked trap later gets no use from
    // here.
    if (m_linkedTrap) m_interables = m_linkedTrap->GetComponents<Interactible>();
}

void AuxiliaryTrapTrigger::OnUsed(Vector3 direction) {
    if (UseCount > 0) return;
    for (const Ref<Interactible> element : m_interables) {
        // Each element counts this as a use of its own, so a trap already shot directly ignores
        // it.
        if (element) element->Use(direction);
    }
}

// Asks the same question of each linked element, and one yes is enough. With nothing linked, the
// trigger's own UseCount answers: true until its first use is over.
bool AuxiliaryTrapTrigger::AnyLinked(bool (Interactible::*question)() const) const {
    if (m_interables.empty()) return UseCount == 0;
    return std::ranges::any_of(m_interables,
                               [&](Ref<Interactible> element) { return element && (*element.*question)(); });
}

void BillboardTrap::Describe(Type<BillboardTrap>& type) {
    type.Base<Interactible>()
        .Field("m_support", &BillboardTrap::m_support)
        .Field("m_killerObject", &BillboardTrap::m_killerObject);
}

void BillboardTrap::OnUsed(Vector3 direction) {
    if (UseCount > 0) return;
    // Two units back along the shot, so the support is pushed away from the gun.
    const Vector3 behind = m_support->Position() - direction * 2.0f;
    Freed(m_support->GetComponent<RigidBody>())
        .AddExplosionForce(kSupportForce, behind, kSupportForceRadius, kSupportUpward);
    Tween::LocalRotation(Owner(), kFallenBillboard, kBillboardFallSeconds).SetEase(Ease::OutBounce);
    // Switched on as the fall begins, not when it ends.
    m_killerObject->SetActive(true);
}

void LogTrap::Describe(Type<LogTrap>& type) {
    type.Base<Interactible>().Field("m_logs", &LogTrap::m_logs).Field("m_plank", &LogTrap::m_plank);
}

void LogTrap::OnUsed(Vector3) {
    if (UseCount > 0) return;
    // VelocityChange ignores mass, so light and heavy logs gain the same speed, along the plank
    // whatever the direction of the shot.
    const Vector3 push = m_plank->Forward() * Dosage::LogStartSpeedMultiplier.GetValue();
    for (const Ref<RigidBody> log : m_logs->GetComponentsInChildren<RigidBody>())
        log->AddForce(push, ForceMode::VelocityChange);
}

void TelescopicCrane::Describe(Type<TelescopicCrane>& type) {
    type.Base<Interactible>()
        .Field("m_pointToDetach", &TelescopicCrane::m_pointToDetach)
        .Field("m_lineRenderer", &TelescopicCrane::m_lineRenderer)
        .Field("m_usedColor", &TelescopicCrane::m_usedColor)
        .Field("m_concreteBlock", &TelescopicCrane::m_concreteBlock)
        .Field("m_hook", &TelescopicCrane::m_hook)
        .Field("m_ring", &TelescopicCrane::m_ring);
}

void TelescopicCrane::OnUsed(Vector3) {
    if (UseCount > 0) return;
    m_lineRenderer->OwnMaterial().SetColor(m_usedColor);
    Freed(m_pointToDetach).AddForce(Owner().Right() * kSwingSpeed, ForceMode::VelocityChange);
    for (const Ref<SceneObject> part : {m_concreteBlock, m_hook, m_ring}) {
        part->GetComponent<MeshRenderer>()->material =
            SingletonHelper::Get<GameSettings>()->OrangeUsedMaterial;
    }
    ComponentExt::InvokeAfter(this, kReleaseAfter, {this, &TelescopicCrane::ReleaseBlock});
}

void TelescopicCrane::ReleaseBlock() {
    // Off the hook, but still under the crane: as a root it would lie about in every later level.
    m_concreteBlock->SetParent(Owner());
    RigidBody& block = Freed(m_concreteBlock->GetComponent<RigidBody>());
    block.AddForce(Owner().Right() * kThrowSpeed, ForceMode::VelocityChange);
    block.AddTorque(Owner().Forward() * kThrowSpin, ForceMode::VelocityChange);
}

void CraneBlockCorrector::Describe(Type<CraneBlockCorrector>& type) {
    type.Field("m_pointToLookAt", &CraneBlockCorrector::m_pointToLookAt)
        .Field("m_concreteBlock", &CraneBlockCorrector::m_concreteBlock);
}

void CraneBlockCorrector::PhysicsStep() {
    // Turns the object's up axis towards the target; a target straight overhead gives no rotation.
    Owner().SetRotation(FromToRotation(kUp, Normalized(m_pointToLookAt->Position() - Owner().Position())));
    // Comes after the parent's turn, which would carry the block round with it. A block that now
    // has another parent is left to spin.
    if (m_concreteBlock && m_concreteBlock->Parent() == &Owner())
        m_concreteBlock->SetRotation(m_originalRotation);
}

}  // namespace kavrel
