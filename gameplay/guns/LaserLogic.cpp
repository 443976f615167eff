/*
 * Keeps a beam between the muzzle and the aimed point while the trigger is held, with sparks,
 * vibration and a gun that turns to follow. Each pressed frame casts a ray, moves the beam's end,
 * then turns the gun and draws from that end, so the order matters. Released frames narrow the
 * beam and bring back the idle effect. The fire variant reuses all this and replaces only the
 * sounds, besides running a haptic timer.
 */
#include "gameplay/guns/LaserLogic.h"

#include "framework/time/ComponentExt.h"
#include "gameplay/guns/Beams.h"
#include "gameplay/guns/Gun.h"
#include "kit/animation/AnimatorParameters.h"
#include "meta/audio/AudioMrg.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

constexpr float kSparkSpacingSeconds = 0.01f;
constexpr float kSparkLift = 0.01f;
constexpr float kVibrationSeconds = 100;
constexpr float kFlameLoopDelay = 0.2f;

}  // namespace

void LaserLogic::Describe(Type<LaserLogic>& type) {
    type.Base<RaycastLogic>()
        .Field("m_laser", &LaserLogic::m_laser)
        .Field("m_laser2", &LaserLogic::m_laser2)
        .Field("m_overrideController", &LaserLogic::m_overrideController)
        .Field("m_groundFX", &LaserLogic::m_groundFX)
        .Field("m_idleFX", &LaserLogic::m_idleFX)
        .Field("m_layerToPlayFX", &LaserLogic::m_layerToPlayFX)
        .Field("m_growSpeed", &LaserLogic::m_growSpeed)
        .Field("laserRigidity", &LaserLogic::laserRigidity)
        .Field("m_hapticIntensity", &LaserLogic::m_hapticIntensity)
        .Field("m_hapticSharpness", &LaserLogic::m_hapticSharpness);
}

// The stand-in controller takes the place of the gun's own, so it has to answer to the same parameters.
void LaserLogic::OnCreated() {
    RaycastLogic::OnCreated();
    if (m_overrideController) m_overrideController->Require(GunAnimator::kAll, Path());
}

void LaserLogic::Start() {
    RaycastLogic::Start();
    Gun->GetAnimator()->SetController(m_overrideController);
    // Read before any frame changes the width: releasing shrinks the line to 0, and the next press
    // grows it back to this value.
    if (m_laser) m_baseWidth = m_laser->Laser->width;
}

void LaserLogic::GrowLineTowards(float width) const {
    // A linear change that stops at the goal: at a speed of 2, a width of 0.5 is reached from 0 in
    // a quarter of a second.
    m_laser->Laser->width = MoveTowards(m_laser->Laser->width, width, Time::Delta() * m_growSpeed);
}

void LaserLogic::OnTriggerPressed(const Aim& aim) {
    RaycastLogic::OnTriggerPressed(aim);
    m_lastFXTime += Time::RealDelta();
    const std::optional<RayHit> hit = Cast(aim);
    // FollowHit reads m_pressed, which is set further down. In the first frame of a press it is
    // still false, so the beam starts at the hit point instead of sliding over from where the last
    // press ended.
    if (hit) {
        FollowHit(*hit);
    } else {
        m_lastEndPos = FarEnd(aim);
    }
    // Vibration starts once for each press, not in each frame.
    if (!std::exchange(m_pressed, true))
        Haptics::PlayContinuous(m_hapticIntensity, m_hapticSharpness, kVibrationSeconds);
    ShowIdle(*m_idleFX, false);
    Gun->Owner().SetForward(m_lastEndPos - Gun->BulletSpawn().Position());

    if (m_laser) {
        GrowLineTowards(m_baseWidth);
        Draw(*m_laser, hit);
    }
    if (m_laser2) Draw(*m_laser2, hit);
}

void LaserLogic::FollowHit(const RayHit& hit) {
    const bool lags = laserRigidity != 0 && m_pressed;
    // Covers a share of the remaining distance, so the end slows as it gets near: a rigidity of 6
    // at 60 frames a second closes a tenth of the gap per frame.
    m_lastEndPos = lags ? Lerp(m_lastEndPos, hit.point, laserRigidity * Time::Delta()) : hit.point;
    // Limits sparks to one per frame at most, and fewer at high frame rates: at 120 frames a
    // second, 0.0083 is too short and 0.0167 is enough, so every second frame emits.
    if (!m_layerToPlayFX.Contains(hit.collider->Layer()) || m_lastFXTime <= kSparkSpacingSeconds) return;
    m_groundFX->Emit(m_lastEndPos + hit.normal * kSparkLift, EulerAngles(LookRotation(hit.normal)));
    m_lastFXTime = 0;
}

void LaserLogic::Draw(Beam& beam, const std::optional<RayHit>& hit) const {
    beam.EnablePrepare();
    beam.Owner().SetPosition(Gun->BulletSpawn().Position());
    beam.Owner().LookAt(m_lastEndPos);
    beam.RaycastHit = hit;
    beam.UpdateLaserPos();
}

// Has to run in repeated frames without a touch, since each call narrows the line by one step;
// only the vibration is stopped once.
void LaserLogic::OnTriggerReleased() {
    RaycastLogic::OnTriggerReleased();
    if (m_laser) {
        m_laser->DisablePrepare();
        GrowLineTowards(0);
    }
    if (m_laser2) m_laser2->DisablePrepare();
    ShowIdle(*m_idleFX, true);
    if (std::exchange(m_pressed, false)) Haptics::StopContinuous();
}

void LaserLogic::Rest() {
    ShowIdle(*m_idleFX, false);
    // Removes the particles already in the air, which stopping the effect may leave behind.
    m_idleFX->Clear();
}

void FireLogic::Update() { TimeSinceLastHaptic += Time::Delta(); }

void FireLogic::PlayShootSound() {
    AudioMrg::instance->PlaySound(AudioClipPath::fire_shot, false);
    ComponentExt::InvokeAfter(this, kFlameLoopDelay, {this, &FireLogic::StartLoop});
}

void FireLogic::StartLoop() {
    // The trigger may have been let go during the delay, and a loop started then would have no
    // release to stop it.
    if (isPress) AudioMrg::instance->PlaySound(AudioClipPath::fire_loop, m_shootSoundIsLoop);
}

void FireLogic::StopShootSound() { AudioMrg::instance->StopSound(AudioClipPath::fire_loop); }

}  // namespace kavrel
