#pragma once

#include "gameplay/pawns/Team.h"
#include "meta/audio/AudioMrg.h"
#include "platform/physics/Physics.h"

namespace kavrel {

class Gun;
class ParticleSystem;

struct Aim {
    Vector2 screenPosition;
    /// From the camera through that position. Bullets leave in its direction too.
    Ray ray;
    Vector3 muzzle;
};

/// What a gun does with its trigger. The gun makes one from a template at every level start.
class GunLogic : public Component {
public:
    static void Describe(Type<GunLogic>& type);

    /// Once for each interval while the trigger is held.
    virtual void Shoot(const Aim& aim) = 0;
    virtual void PlayShootSound() = 0;
    virtual void StopShootSound() = 0;
    /// One of these two is called in every frame of a level.
    virtual void OnTriggerPressed(const Aim& aim) = 0;
    virtual void OnTriggerReleased() = 0;
    /// When the level ends: the gun stays in view under the end screens, with nothing at its muzzle.
    virtual void Rest() {}

    float ShootFrequency() const { return m_shootFrequency; }
    bool AutoRotateGun() const { return m_autoRotateGun; }
    bool IsPressed() const { return isPress; }

    bool m_ignoreSkinshootFrequency = false;
    bool m_shootSoundIsLoop = false;
    std::string soundName{AudioClipPath::shoot};
    bool IsFake = false;
    Ref<kavrel::Gun> Gun;

protected:
    void OnCreated() override;

    ShotType m_shotType = ShotType::RAYCAST;
    float m_shootFrequency = 0.1f;
    bool m_autoRotateGun = true;
    bool isPress = false;
};

/// The standard gun. A shot picks its target at once, and takes effect when its bullet arrives.
class RaycastLogic : public GunLogic {
public:
    static void Describe(Type<RaycastLogic>& type);
    /// Whether the endless line through the two points, seen from above, passes within `radius` of `center`.
    static bool IntersectionPointSphere(Vector3 p1, Vector3 p2, Vector3 center, float radius);

    void Shoot(const Aim& aim) override;
    void PlayShootSound() override;
    void StopShootSound() override;
    void OnTriggerPressed(const Aim& aim) override;
    void OnTriggerReleased() override;

protected:
    void Start() override;
    std::optional<RayHit> Cast(const Aim& aim) const;
    /// Where a shot or a beam that hits nothing ends.
    static Vector3 FarEnd(const Aim& aim);
    /// Keeps the effect at the muzzle, playing while the gun is not firing.
    void ShowIdle(ParticleSystem& effect, bool idle) const;

private:
    struct Landing;

    float UpgradedInterval() const;
    Ref<Collider> ChooseTarget(const RayHit& hit) const;

    bool m_useDefaultMuzzleFlash = false;
    Ref<ParticleSystem> m_impactFX;
    float m_bulletSpeed = 100;
    LayerMask m_bulletLayerMask;
    Ref<SceneObject> m_bulletPrefab;
    LayerMask m_pawnLayers;
    bool m_preventHaptic = false;
    bool m_rotateImpactFX = false;
};

/// Shoots like the standard gun, with effects of its own. What it kills floats away.
class BalloonLogic final : public RaycastLogic {
public:
    static void Describe(Type<BalloonLogic>& type);

    void Shoot(const Aim& aim) override;
    void OnTriggerPressed(const Aim& aim) override;
    void OnTriggerReleased() override;
    void Rest() override;

private:
    void LateUpdate() override;

    Ref<ParticleSystem> m_customMuzzle;
    Ref<ParticleSystem> m_idleFX;
};

}  // namespace kavrel
