/*
 * Carries out the shots that the gun asks for. Shoot casts its ray and settles the target at once,
 * then sends a pooled bullet to the hit point; sounds and effects at the muzzle start right away,
 * while the target feels nothing until the bullet's tween has ended. The calls for a trigger held
 * or released come in every frame, so they act on changes, for a looping sound or an idle effect.
 * The logic reaches the animator and the muzzle through Gun, which has to be set before it is
 * used.
 */
#include "gameplay/guns/GunLogic.h"

#include "framework/pools/MasterPool.h"
#include "framework/save/SaveManager.h"
#include "framework/shop/ShopUIManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/elements/Interactible.h"
#include "gameplay/guns/Gun.h"
#include "gameplay/guns/InputController.h"
#include "gameplay/hud/CrossHair.h"
#include "gameplay/pawns/Pawn.h"
#include "kit/animation/AnimatorParameters.h"
#include "meta/audio/AudioMrg.h"
#include "monetization/exit/ExitView.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr float kRayLength = 100;
constexpr float kVoidDistance = 1000;
constexpr float kImpactLift = 0.01f;
constexpr int kPoolSize = 10;
// The size of the search buffer: ChooseTarget weighs no more pawns than this, however many are in
// reach.
constexpr size_t kAimAssistCandidates = 10;

// The radius is the collider's own, without the object's scale, which IsHeadShot multiplies in.
// Shapes other than spheres and capsules give 0.
float RadiusOf(const Collider& collider) {
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return sphere->Radius();
    const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider);
    return capsule ? capsule->Radius() : 0;
}

/// The share of the interval that the equipped gun's page in the shop takes off.
float RarityBonus() {
    const Ref<SkinItem> skin = MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::GUN);
    if (!Dosage::GunRarityImpactFireRate || !skin) return 0;
    const ShopUIManager& shop = *ShopUIManager::Of(ShopType::GUN);
    const int page = shop.GetPageForItem(shop.GetRealSkin(skin));
    // Page 0 or below gives no bonus, page 1 the epic share, and each later page the legendary
    // one.
    if (page < 1) return 0;
    return page == 1 ? Dosage::FireRateEpicGunPercent : Dosage::FireRateLegendaryGunPercent;
}

// Asked when the bullet lands: the ray is that of the shot, but the head is taken where it is by
// then.
bool IsHeadShot(const Ray& ray, const Pawn& pawn) {
    if (!Dosage::EnableHeadShot || !SingletonHelper::Get<CameraController>()->HasArrivedToEndPoint)
        return false;
    if (SingletonHelper::Get<InputController>()->BulletType != BulletType::RAYCAST) return false;
    const Collider& head = *pawn.HeadCollider();
    return RaycastLogic::IntersectionPointSphere(ray.origin, ray.PointAt(kRayLength), head.Owner().Position(),
                                                 RadiusOf(head) * head.Owner().WorldScale().x);
}

}  // namespace

/// A shot in flight. It carries its logic's settings, since the logic may be gone by the time it lands.
struct RaycastLogic::Landing {
    struct Feedback {
        bool impact = true;
        bool hitMark = false;
        bool ownHaptic = false;
    };

    Ray ray;
    /// Its collider is the target, which aim assistance may have chosen.
    RayHit hit;
    Ref<kavrel::Gun> gun;
    ShotType shotType;
    LayerMask pawnLayers;
    Ref<ParticleSystem> impactFX;
    bool rotateImpactFX;
    bool preventHaptic;

    void OnBulletEnd() const {
        // The level can end while the bullet flies, and a miss or a twin's shot has no collider.
        // Such a bullet ends without touching anything.
        if (GameState() != NEGameState::INGAME || !hit.collider) return;
        Feedback feedback = UseElements();
        if (pawnLayers.Contains(hit.collider->Layer())) {
            HitPawn();
            // HitPawn has its own vibration, so ownHaptic keeps the Selection one from being
            // played on top.
            feedback.hitMark = feedback.ownHaptic = true;
        }
        if (feedback.hitMark) SingletonHelper::Get<CrossHairManager>()->DisplayCrossHair();
        if (feedback.impact && impactFX) PlayImpact();
        if (!feedback.ownHaptic && !preventHaptic) Haptics::Play(HapticType::Selection);
    }

    /// All are asked before any is used, since using one changes its answers.
    Feedback UseElements() const {
        const std::vector<Ref<Interactible>> elements = hit.collider->Owner().GetComponents<Interactible>();
        // A collider without elements, such as a bare wall, shows the impact. With elements, it is
        // shown if at least one of them wants it.
        Feedback feedback{.impact = elements.empty()};
        for (const Ref<Interactible> element : elements) {
            feedback.impact |= element->ShouldDisplayImpactFX();
            feedback.hitMark |= element->ShouldDisplayHitMark();
            feedback.ownHaptic |= element->ShallPlayInternalHaptic();
        }
        for (const Ref<Interactible> element : elements) element->Use(gun->Owner().Forward());
        return feedback;
    }

    void HitPawn() const {
        if (!preventHaptic) Haptics::Play(HapticType::LightImpact);
        // A collider on a pawn layer for which no pawn is found takes no shot, though the hit mark
        // is still shown.
        if (const Ref<Pawn> pawn = Pawn::Of(*hit.collider)) pawn->OnShot(shotType, IsHeadShot(ray, *pawn));
    }

    void PlayImpact() const {
        // Just an effect that is turned to the surface is lifted, which keeps a flat one out of
        // the surface's own plane.
        const Vector3 point = rotateImpactFX ? hit.point + hit.normal * kImpactLift : hit.point;
        MasterPool::SpawnObject(impactFX, point, rotateImpactFX ? LookRotation(hit.normal) : kNoRotation)
            ->Play();
    }
};

void GunLogic::Describe(Type<GunLogic>& type) {
    type.Field("m_shotType", &GunLogic::m_shotType)
        .Field("m_shootFrequency", &GunLogic::m_shootFrequency)
        .Field("m_ignoreSkinshootFrequency", &GunLogic::m_ignoreSkinshootFrequency)
        .Field("m_shootSoundIsLoop", &GunLogic::m_shootSoundIsLoop)
        .Field("soundName", &GunLogic::soundName)
        .Field("m_autoRotateGun", &GunLogic::m_autoRotateGun);
}

void GunLogic::OnCreated() {
    if (!AudioClipPath::IsKnown(soundName))
        Log::Error("{}: the soundName \"{}\" is none of the game's sounds", Path(), soundName);
}

void RaycastLogic::Describe(Type<RaycastLogic>& type) {
    type.Base<GunLogic>()
        .Field("m_useDefaultMuzzleFlash", &RaycastLogic::m_useDefaultMuzzleFlash)
        .Field("m_impactFX", &RaycastLogic::m_impactFX)
        .Field("m_bulletSpeed", &RaycastLogic::m_bulletSpeed)
        .Field("m_bulletLayerMask", &RaycastLogic::m_bulletLayerMask)
        .Field("m_bulletPrefab", &RaycastLogic::m_bulletPrefab)
        .Field("m_pawnLayers", &RaycastLogic::m_pawnLayers)
        .Field("m_preventHaptic", &RaycastLogic::m_preventHaptic)
        .Field("m_rotateImpactFX", &RaycastLogic::m_rotateImpactFX);
}

void RaycastLogic::Start() {
    MasterPool::RegisterObject(m_bulletPrefab, false, kPoolSize);
    if (m_impactFX) MasterPool::RegisterObject(m_impactFX, true, kPoolSize);
    // The gun has chosen its interval by now, so upgrades do not change how fast it fires.
    if (m_shotType == ShotType::RAYCAST) m_shootFrequency = UpgradedInterval();
}

// The shares are fractions of 1 and are added up, not applied one after another. With a
// ShotFrequency of 0.2, 3 upgrades of 0.05 each and a bonus of 0.1, the interval is 0.2 * (1 -
// 0.15 - 0.1) = 0.15 s. Their sum has to stay below 1 for the interval to stay above 0.
float RaycastLogic::UpgradedInterval() const {
    const auto upgrades = static_cast<float>(MainSaveData().WeaponUpgradeLevel);
    return Dosage::ShotFrequency * (1 - upgrades * Dosage::FireRateIncreasePerWeaponUpgrade - RarityBonus());
}

void RaycastLogic::PlayShootSound() { AudioMrg::instance->PlaySound(soundName, m_shootSoundIsLoop); }
void RaycastLogic::StopShootSound() { AudioMrg::instance->StopSound(soundName); }

void RaycastLogic::OnTriggerPressed(const Aim&) {
    // Just the first frame of a press starts the loop; a sound that does not loop is played by
    // Shoot, once for each shot.
    if (!std::exchange(isPress, true) && m_shootSoundIsLoop) PlayShootSound();
}

void RaycastLogic::OnTriggerReleased() {
    Gun->GetAnimator()->SetBool(GunAnimator::Shoot, false);
    if (std::exchange(isPress, false) && m_shootSoundIsLoop) StopShootSound();
}

std::optional<RayHit> RaycastLogic::Cast(const Aim& aim) const {
    return Physics::Raycast(aim.ray, kRayLength, m_bulletLayerMask);
}

Vector3 RaycastLogic::FarEnd(const Aim& aim) { return aim.muzzle + aim.ray.direction * kVoidDistance; }

Ref<Collider> RaycastLogic::ChooseTarget(const RayHit& hit) const {
    if (m_pawnLayers.Contains(hit.collider->Layer())) return hit.collider;
    const Ref<Interactible> element = hit.collider->Owner().GetComponent<Interactible>();
    // An element that answers true here keeps the shot for itself. Hits on anything else but a
    // pawn go on to the search for a pawn nearby.
    if (element && element->ShouldUseAimAssist()) return hit.collider;

    std::array<Ref<Collider>, kAimAssistCandidates> buffer;
    const auto pawns = Physics::OverlapSphere(hit.point, Dosage::AimAssistRadius, buffer, m_pawnLayers);
    // The minimum below needs at least one candidate. It compares squared distances, which have
    // the same order as the real ones, measured to each pawn's position and not to the edge of its
    // collider.
    if (pawns.empty()) return hit.collider;
    return std::ranges::min(
        pawns, {}, [&](Ref<Collider> pawn) { return SqrLength(pawn->Owner().Position() - hit.point); });
}

void RaycastLogic::Shoot(const Aim& aim) {
    if (ExitView::IsShowing) return;
    Gun->GetAnimator()->SetBool(GunAnimator::Shoot, true);
    if (m_useDefaultMuzzleFlash) Gun->PlayMuzzleFlash();
    const Ref<SceneObject> bullet =
        MasterPool::SpawnObject(m_bulletPrefab, aim.muzzle, LookRotation(aim.ray.direction));

    const std::optional<RayHit> hit = Cast(aim);
    // A miss becomes a hit without a collider at the far end, so the bullet still has somewhere to
    // fly.
    Landing landing{aim.ray,
                    hit.value_or(RayHit{.point = FarEnd(aim)}),
                    Gun,
                    m_shotType,
                    m_pawnLayers,
                    m_impactFX,
                    m_rotateImpactFX,
                    m_preventHaptic};
    // Aim assistance replaces the collider but not the point: the bullet flies to where the ray
    // hit, and the chosen pawn is shot all the same. A fake logic gets no target, so its bullet is
    // just for show.
    landing.hit.collider = hit && !IsFake ? ChooseTarget(*hit) : nullptr;
    // The flight lasts distance over speed: 30 units at a speed of 60 take 0.5 s. The callback
    // holds copies and not this logic, which RefreshGunLogic may destroy before the bullet lands.
    Tween::Position(bullet, landing.hit.point, Distance(landing.hit.point, aim.muzzle) / m_bulletSpeed)
        .OnComplete([landing, bullet, pool = m_bulletPrefab] {
            MasterPool::ReturnObject(pool, bullet);
            landing.OnBulletEnd();
        });
    if (!m_shootSoundIsLoop) PlayShootSound();
}

// Works on x and z alone, as a circle and an endless line seen from above, and asks whether the
// quadratic for their crossing has a root; touching counts. From (0, 0) to (0, 10) with the center
// at (1, 5) and radius 2, a is 100, b is -100 and c is 22, so 10000 - 8800 leaves a hit. With
// radius 0.5, c is 25.75 and 10000 - 10300 a miss. A vertical line has a = 0 and never hits.
bool RaycastLogic::IntersectionPointSphere(Vector3 p1, Vector3 p2, Vector3 center, float radius) {
    const Vector2 along(p2.x - p1.x, p2.z - p1.z);
    const Vector2 fromCenter(p1.x - center.x, p1.z - center.z);
    const float a = SqrLength(along);
    const float b = 2 * glm::dot(along, fromCenter);
    const float c = SqrLength(fromCenter) - radius * radius;
    return a > 0 && b * b - 4 * a * c >= 0;
}

// Switches the effect just when its state differs, since the trigger calls come in every frame,
// but moves it to the muzzle each time so that it follows the gun.
void RaycastLogic::ShowIdle(ParticleSystem& effect, bool idle) const {
    if (effect.IsPlaying() != idle) idle ? effect.Play() : effect.Stop();
    effect.Owner().SetPosition(Gun->BulletSpawn().Position());
}

void BalloonLogic::Describe(Type<BalloonLogic>& type) {
    type.Base<RaycastLogic>()
        .Field("m_customMuzzle", &BalloonLogic::m_customMuzzle)
        .Field("m_idleFX", &BalloonLogic::m_idleFX);
}

void BalloonLogic::Shoot(const Aim& aim) {
    RaycastLogic::Shoot(aim);
    if (m_customMuzzle) m_customMuzzle->Play();
}

void BalloonLogic::OnTriggerPressed(const Aim& aim) {
    RaycastLogic::OnTriggerPressed(aim);
    ShowIdle(*m_idleFX, false);
}

void BalloonLogic::OnTriggerReleased() {
    RaycastLogic::OnTriggerReleased();
    ShowIdle(*m_idleFX, true);
}

void BalloonLogic::Rest() {
    // Stopping ends the emission; the Clear after it removes the particles that are still alive,
    // so nothing lingers at the muzzle.
    ShowIdle(*m_idleFX, false);
    m_idleFX->Clear();
}

void BalloonLogic::LateUpdate() { Owner().SetPosition(Gun->BulletSpawn().Position()); }

}  // namespace kavrel
