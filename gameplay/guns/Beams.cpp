/*
 * Draws two kinds of beam from their object to a shared end point, which is the hit in RaycastHit
 * or, without one, MaxLength ahead. A caller stores the ray's result there and then asks for the
 * redraw, so the beams cast no rays themselves. Skarv_Laser stretches a line and rescales its
 * textures to fit. Skarv_Laser2 lays out particles, lets remembered ends trail behind the real
 * ones, and fades its material in Update, which goes on after the trigger is released.
 */
#include "gameplay/guns/Beams.h"

#include "kit/effects/ShaderProperties.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

using ParticleSystems = std::vector<Ref<ParticleSystem>>;

/// The shader's "_Dissolve" when the beam is gone, and how many times faster it comes back than it goes.
constexpr float kDissolveScale = 5;

// Touches just the systems whose state differs, since the beams ask in every frame and a system
// that already plays should not be told to play again.
void SetPlaying(const ParticleSystems& systems, bool playing) {
    for (const Ref<ParticleSystem> system : systems) {
        if (system->IsPlaying() != playing) playing ? system->Play() : system->Stop();
    }
}

ParticleSystems SystemsUnder(Ref<SceneObject> object) {
    return object ? object->GetComponentsInChildren<ParticleSystem>() : ParticleSystems();
}

constexpr std::array kRodProperties{ShaderProperties::Dissolve, ShaderProperties::StartPoint,
                                    ShaderProperties::EndPoint};
constexpr std::array kLineProperties{ShaderProperties::MainTexScale};
constexpr std::array kNoisyLineProperties{ShaderProperties::MainTexScale, ShaderProperties::NoiseScale};

}  // namespace

void Beam::Describe(Type<Beam>& type) {
    type.Field("HitEffect", &Beam::HitEffect)
        .Field("HitOffset", &Beam::HitOffset)
        .Field("MaxLength", &Beam::MaxLength);
}

Vector3 Beam::EndPoint() const {
    return RaycastHit ? RaycastHit->point : Owner().Position() + Owner().Forward() * MaxLength;
}

void Skarv_Laser::Describe(Type<Skarv_Laser>& type) {
    type.Base<Beam>()
        .Field("useLaserRotation", &Skarv_Laser::useLaserRotation)
        .Field("MainTextureLength", &Skarv_Laser::MainTextureLength)
        .Field("NoiseTextureLength", &Skarv_Laser::NoiseTextureLength);
}

void Skarv_Laser::Wake() {
    Laser = Owner().GetComponent<LineRenderer>();
    // UpdateLaserPos sets NoiseScale under the same test of HitEffect, so the two conditions have
    // to change together.
    if (HitEffect) {
        Laser->Require(kNoisyLineProperties);
    } else {
        Laser->Require(kLineProperties);
    }
    Laser->SetEnabled(false);
}

void Skarv_Laser::Start() { Effects = SystemsUnder(Owner()); }

void Skarv_Laser::EnablePrepare() {
    Laser->SetEnabled(true);
    UpdateSaver = false;
}

void Skarv_Laser::DisablePrepare() {
    Laser->SetEnabled(false);
    UpdateSaver = true;
    SetPlaying(Effects, false);
}

void Skarv_Laser::UpdateLaserPos() {
    SetPlaying(Effects, true);
    Material& material = Laser->OwnMaterial();
    material.SetVector(ShaderProperties::MainTexScale, {Length.x, Length.y, 0, 0});
    if (HitEffect) material.SetVector(ShaderProperties::NoiseScale, {Length.z, Length.w, 0, 0});
    // DisablePrepare sets UpdateSaver and EnablePrepare clears it; while it is set, the line and
    // its scales stay as they were.
    if (UpdateSaver) return;

    Laser->points = {Owner().Position(), EndPoint()};
    if (HitEffect) PlaceHitEffect();
    const float distance = Distance(Owner().Position(), EndPoint());
    // With 0.5 repeats for each unit and a distance of 10, the texture repeats 5 times. The
    // material gets the new value at the next call.
    Length.x = MainTextureLength * distance;
    Length.z = NoiseTextureLength * distance;
    if (!Laser->IsEnabled() && !std::exchange(LaserSaver, true)) Laser->SetEnabled(true);
}

void Skarv_Laser::PlaceHitEffect() const {
    HitEffect->SetPosition(RaycastHit ? RaycastHit->point + RaycastHit->normal * HitOffset : EndPoint());
    if (RaycastHit && useLaserRotation) HitEffect->SetRotation(Owner().Rotation());
    // The effect stands HitOffset off the surface and looks at a point one unit off it, so with an
    // offset below 1 it faces away from the surface.
    if (RaycastHit && !useLaserRotation) HitEffect->LookAt(RaycastHit->point + RaycastHit->normal);
    HitEffect->SetActive(RaycastHit.has_value());
}

void Skarv_Laser2::Describe(Type<Skarv_Laser2>& type) {
    type.Base<Beam>()
        .Field("laserScale", &Skarv_Laser2::laserScale)
        .Field("laserRigidity", &Skarv_Laser2::laserRigidity)
        .Field("laserColor", &Skarv_Laser2::laserColor)
        .Field("FlashEffect", &Skarv_Laser2::FlashEffect)
        .Field("Aura", &Skarv_Laser2::Aura);
}

void Skarv_Laser2::Start() {
    laserPS = Owner().GetComponent<ParticleSystem>();
    laserPS->Require(kRodProperties);
    laserMat = laserPS->OwnMaterial();
    Flash = SystemsUnder(FlashEffect);
    Hit = SystemsUnder(HitEffect);
}

void Skarv_Laser2::Update() {
    // The timer climbs from 0 to 1 in a second after a release and falls back five times faster: a
    // frame of 0.02 s adds 0.02 or takes off 0.1. The shader gets 0 to 5.
    dissovleTimer = Clamp01(dissovleTimer + (startDissovle ? 1 : -kDissolveScale) * Time::Delta());
    laserMat->SetFloat(ShaderProperties::Dissolve, dissovleTimer * kDissolveScale);
}

// Just the first call after a release finds startDissovle set. It asks for one redraw in which the
// ends jump to the new aim instead of trailing over from the old one.
void Skarv_Laser2::EnablePrepare() { shallInstantRefresh |= std::exchange(startDissovle, false); }

void Skarv_Laser2::DisablePrepare() {
    if (std::exchange(startDissovle, true)) return;
    if (Aura) Aura->SetEnabled(false);
    SetPlaying(Hit, false);
    SetPlaying(Flash, false);
}

void Skarv_Laser2::UpdateLaserPos() {
    if (laserPS) Redraw();
    shallInstantRefresh = false;
}

void Skarv_Laser2::Redraw() {
    currentStartPoint = Owner().Position();
    currentEndPoint = EndPoint();
    // A hit's distance is from the camera, so the row can reach past the end; the shader cuts it off there.
    const float distance = RaycastHit ? RaycastHit->distance : MaxLength;
    // With laserScale 1 and a distance of 9 this asks for 5 particles, each 2 long, at 0, 2, 4, 6
    // and 8. It has to run before both Follow calls, because the lag is measured from the ends
    // remembered by the last redraw.
    AddParticles(CeilToInt(distance / (laserScale * 2)));

    lastEndPoint = Follow(lastEndPoint, currentEndPoint);
    lastStartPoint = Follow(lastStartPoint, currentStartPoint);
    if (HitEffect) UpdateEffects();

    laserMat->SetVector(ShaderProperties::StartPoint, {currentStartPoint, 0});
    laserMat->SetVector(ShaderProperties::EndPoint, {currentEndPoint, 0});
}

// At a rigidity of 5 and a frame of 0.02 s, a tenth of the gap is closed.
Vector3 Skarv_Laser2::Follow(Vector3 remembered, Vector3 current) const {
    return laserRigidity == 0 || shallInstantRefresh
               ? current
               : Lerp(remembered, current, laserRigidity * Time::Delta());
}

void Skarv_Laser2::AddParticles(int count) {
    const Vector3 lag = (lastEndPoint - lastStartPoint) - (currentEndPoint - currentStartPoint);
    particles.clear();
    if (Aura) Aura->points.clear();
    for (int i = 0; i < count; ++i) {
        const Vector3 position = kForward * (laserScale * 2 * static_cast<float>(i));
        particles.push_back(
            {.position = position, .size = {0.001f, 0.001f, laserScale * 2}, .color = laserColor});
        // Runs from 0 at the first particle to 1 at the last; a lone particle takes 0, which
        // avoids a division by zero. Its square bends the aura: halfway along, a point is moved by
        // a quarter of the lag. In an instant refresh it is moved by half, which keeps the aura
        // straight.
        const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        if (Aura)
            Aura->points.push_back(Owner().ToWorld(position) +
                                   lag * along * (shallInstantRefresh ? 1 : along));
    }
    laserPS->SetParticles(particles);
    if (Aura) Aura->SetEnabled(true);
}

void Skarv_Laser2::UpdateEffects() const {
    HitEffect->SetPosition(RaycastHit ? lastEndPoint + RaycastHit->normal * HitOffset : lastEndPoint);
    SetPlaying(Hit, RaycastHit.has_value());
    if (!RaycastHit) return;
    HitEffect->LookAt(lastEndPoint);
    SetPlaying(Flash, true);
}

}  // namespace kavrel
