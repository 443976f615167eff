#pragma once

#include "framework/effects/SlowmoManager.h"
#include "gameplay/elements/Interactible.h"

namespace kavrel {

class ParticleSystem;
class RigidBody;

/// Blows up when shot, or a short fuse after another blast reaches it.
class ExplosiveBarrel : public Interactible {
public:
    static void Describe(Type<ExplosiveBarrel>& type);

    /// After each explosion.
    static inline Event<> ExplosiveEvent;

    /// Only the first call acts: the barrel lingers until the end of the frame.
    void Explode();
    void OnExplosionReceived(Vector3 explosionPosition) override;
    bool ShouldDisplayHitMark() const override { return m_canBeShot && UseCount == 0; }

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override;
    void OnUsed(Vector3) override;

    LayerMask m_detectionMask;
    Ref<ParticleSystem> m_barrelExplosionFX;
    Ref<ParticleSystem> m_barrelFuseFX;
    Vector3 m_explosionOffset{};
    SlowMoParameters m_slowMoParameters;
    bool m_canBeShot = true;

    bool m_isFused = false;
    bool m_hasExploded = false;
    float m_fuseTimer = 0;
    Ref<ParticleSystem> m_fuseFXCurrent;
};

/// Also blows up where it lands.
class FallingExplosiveBarrel final : public ExplosiveBarrel {
public:
    static void Describe(Type<FallingExplosiveBarrel>& type);

    void OnCollisionEnter(const Collision& collision) override;

private:
    LayerMask m_impactMask;
    Ref<RigidBody> m_body;
    bool m_canExplodeIfBodyFrozen = false;
};

}  // namespace kavrel
