#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"

namespace kavrel {

class LineRenderer;

/// Draws a beam from its object along +z. It knows nothing of pawns or damage.
class Beam : public Component {
public:
    static void Describe(Type<Beam>& type);

    /// The first two are called in every frame that the beam is on, the third in every other.
    virtual void EnablePrepare() = 0;
    virtual void UpdateLaserPos() = 0;
    virtual void DisablePrepare() = 0;

    std::optional<RayHit> RaycastHit;
    Ref<SceneObject> HitEffect;
    float HitOffset = 0;
    /// Its length when it hits nothing.
    float MaxLength = 0;

protected:
    Vector3 EndPoint() const;
};

/// A line whose textures keep their scale however long it is.
class Skarv_Laser final : public Beam {
public:
    static void Describe(Type<Skarv_Laser>& type);

    void EnablePrepare() override;
    void UpdateLaserPos() override;
    void DisablePrepare() override;

    bool useLaserRotation = false;
    Ref<LineRenderer> Laser;
    /// Repeats for each world unit.
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;

private:
    void Wake() override;
    void Start() override;
    void PlaceHitEffect() const;

    /// The scales of the main texture and of the noise, as of the last redraw.
    Vector4 Length{1};
    bool LaserSaver = false;
    bool UpdateSaver = false;
    std::vector<Ref<ParticleSystem>> Effects;
};

/// A straight row of particles that dissolves when released, in an aura that bends as the beam is swung.
class Skarv_Laser2 final : public Beam {
public:
    static void Describe(Type<Skarv_Laser2>& type);

    void EnablePrepare() override;
    void UpdateLaserPos() override;
    void DisablePrepare() override;

    /// Half the length of one particle.
    float laserScale = 1;
    /// How fast the remembered ends follow the real ones; 0 for at once.
    float laserRigidity = 0;
    Color laserColor = kWhite;
    Ref<SceneObject> FlashEffect;
    Ref<LineRenderer> Aura;
    Vector3 currentEndPoint{};

private:
    void Start() override;
    void Update() override;
    void Redraw();
    void AddParticles(int count);
    Vector3 Follow(Vector3 remembered, Vector3 current) const;
    void UpdateEffects() const;

    Ref<ParticleSystem> laserPS;
    std::vector<Ref<ParticleSystem>> Flash;
    std::vector<Ref<ParticleSystem>> Hit;
    Ref<Material> laserMat;
    std::vector<Particle> particles;
    float dissovleTimer = 0;
    bool startDissovle = false;
    bool shallInstantRefresh = false;
    Vector3 currentStartPoint{};
    Vector3 lastStartPoint{};
    Vector3 lastEndPoint{};
};

}  // namespace kavrel
