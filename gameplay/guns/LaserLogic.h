#pragma once

#include "gameplay/guns/GunLogic.h"
#include "platform/scene/World.h"

namespace kavrel {

class AnimatorController;
class Beam;
class Skarv_Laser;
class Skarv_Laser2;

/// Draws a beam for as long as the trigger is held. The damage still comes from bullets, unseen ones.
class LaserLogic : public RaycastLogic {
public:
    static void Describe(Type<LaserLogic>& type);

    void OnTriggerPressed(const Aim& aim) override;
    void OnTriggerReleased() override;
    void Rest() override;

private:
    void OnCreated() override;
    void Start() override;
    void GrowLineTowards(float width) const;
    void FollowHit(const RayHit& hit);
    void Draw(Beam& beam, const std::optional<RayHit>& hit) const;

    Ref<Skarv_Laser> m_laser;
    Ref<Skarv_Laser2> m_laser2;
    Ref<AnimatorController> m_overrideController;
    Ref<ParticleSystem> m_groundFX;
    Ref<ParticleSystem> m_idleFX;
    LayerMask m_layerToPlayFX;
    float m_growSpeed = 2;
    /// The share of the way to the hit point that the beam's end covers in a second; 0 for all of it at once.
    float laserRigidity = 0;
    float m_hapticIntensity = 0.15f;
    float m_hapticSharpness = 0.8f;

    float m_baseWidth = 0;
    Vector3 m_lastEndPos{};
    float m_lastFXTime = 0;
    bool m_pressed = false;
};

class FireLogic final : public LaserLogic {
public:
    /// Since a burning pawn last made the phone tick. It runs only while there is a fire gun.
    static inline WorldLocal<float> TimeSinceLastHaptic{0};

    void PlayShootSound() override;
    void StopShootSound() override;

private:
    void Update() override;
    void StartLoop();
};

}  // namespace kavrel
