/*
 * Turns a shot, a nearby blast or a fall into one explosion. A shot arrives through Use and
 * OnUsed; a blast lights a fuse that Update counts down before it calls Use itself; a falling
 * barrel calls Explode straight from its collision. Explode plays the effects, runs a Blast and
 * destroys the barrel, and m_hasExploded keeps it to a single run.
 */
#include "gameplay/elements/ExplosiveBarrel.h"

#include "framework/pools/MasterPool.h"
#include "gameplay/elements/Blast.h"
#include "meta/audio/AudioMrg.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr int kPooledEffects = 10;

Ref<ParticleSystem> PlayAt(Ref<ParticleSystem> effect, const SceneObject& place) {
    const Ref<ParticleSystem> copy = MasterPool::SpawnObject(effect, place.Position(), kNoRotation);
    copy->Play();
    return copy;
}

}  // namespace

void ExplosiveBarrel::Describe(Type<ExplosiveBarrel>& type) {
    type.Base<Interactible>()
        .Field("m_detectionMask", &ExplosiveBarrel::m_detectionMask)
        .Field("m_barrelExplosionFX", &ExplosiveBarrel::m_barrelExplosionFX)
        .Field("m_barrelFuseFX", &ExplosiveBarrel::m_barrelFuseFX)
        .Field("m_explosionOffset", &ExplosiveBarrel::m_explosionOffset)
        .Field("m_slowMoParameters", &ExplosiveBarrel::m_slowMoParameters)
        .Field("m_canBeShot", &ExplosiveBarrel::m_canBeShot)
        .Method("Explode", &ExplosiveBarrel::Explode);
}

void ExplosiveBarrel::Wake() {
    // Both pools are circular, and this code does not return the copies it spawns.
    MasterPool::RegisterObject(m_barrelExplosionFX, /*isCircular=*/true, kPooledEffects);
    MasterPool::RegisterObject(m_barrelFuseFX, /*isCircular=*/true, kPooledEffects);
}

void ExplosiveBarrel::OnUsed(Vector3) {
    if (UseCount == 0 && m_canBeShot) Explode();
}

void ExplosiveBarrel::Explode() {
    // The flag is set before anything else, so a call that arrives during the blast returns at
    // once.
    if (std::exchange(m_hasExploded, true)) return;
    AudioMrg::instance->PlaySound(AudioClipPath::explosion, false);
    PlayAt(m_barrelExplosionFX, Owner());
    // The force radius is twice the blast's, 6 for a radius of 3, so a zombie at the edge of the
    // blast is still well inside it.
    const Blast blast{.layers = m_detectionMask,
                      .radius = Dosage::BarrelExplosionRadius,
                      .survivorRadius = Dosage::BarrelExplosionSurvivorRadius,
                      .damage = Dosage::BarrelLifeDamage,
                      .force = Dosage::BarrelExplosionForce,
                      .forceOffset = m_explosionOffset,
                      .forceRadius = 2 * Dosage::BarrelExplosionRadius,
                      .upward = 1,
                      .slowMotion = m_slowMoParameters};
    blast.SetOff(Owner());
    Destroy(Owner());
    ExplosiveEvent();
}

void ExplosiveBarrel::OnExplosionReceived(Vector3) {
    // A fuse already lit keeps its time, so a second blast does not delay the explosion.
    if (m_isFused || m_hasExploded) return;
    m_isFused = true;
    m_fuseTimer = Dosage::BarrelChainFuseTime;
    m_fuseFXCurrent = PlayAt(m_barrelFuseFX, Owner());
}

void ExplosiveBarrel::Update() {
    if (!m_isFused) return;
    m_fuseTimer -= Time::Delta();
    if (m_fuseTimer < 0) Use(kZero);
}

void ExplosiveBarrel::OnDisable() {
    if (m_fuseFXCurrent) m_fuseFXCurrent->Stop();
}

void FallingExplosiveBarrel::Describe(Type<FallingExplosiveBarrel>& type) {
    type.Base<ExplosiveBarrel>()
        .Field("m_impactMask", &FallingExplosiveBarrel::m_impactMask)
        .Field("m_body", &FallingExplosiveBarrel::m_body)
        .Field("m_canExplodeIfBodyFrozen", &FallingExplosiveBarrel::m_canExplodeIfBodyFrozen);
}

void FallingExplosiveBarrel::OnCollisionEnter(const Collision& collision) {
    // IsHanging is false without a body, so a barrel with no m_body reacts to the first matching
    // touch.
    if (!m_canExplodeIfBodyFrozen && IsHanging(m_body)) return;
    if (m_impactMask.Contains(collision.other.Layer())) Explode();
}

}  // namespace kavrel
