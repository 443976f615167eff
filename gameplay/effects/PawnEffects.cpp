/*
 * Two effects that are handed a pawn in OnSpawn, follow it in LateUpdate and end by themselves
 * once it no longer qualifies. The flames stop their particle system and let go of the pawn, while
 * the balloon returns itself to its pool.
 */
#include "gameplay/effects/PawnEffects.h"

#include "framework/core/Singleton.h"
#include "framework/pools/MasterPool.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "platform/base/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

constexpr float kDriftSpeed = 0.1f;
/// Of the gap in height, in each frame.
constexpr float kRiseShare = 0.8f;

}  // namespace

void FireFX::Wake() { m_particleSystem = Owner().GetComponent<ParticleSystem>(); }

void FireFX::OnSpawn(Ref<Pawn> pawn) {
    m_pawn = pawn;
    m_particleSystem->Play();
}

void FireFX::LateUpdate() {
    if (m_pawn && m_pawn->Owner().IsActive() && m_pawn->EffectDuration() > 0) {
        Owner().SetPosition(m_pawn->SkeletonRoot().Position());
    } else if (m_particleSystem->IsPlaying()) {
        m_particleSystem->Stop();
        // Without this, the flames would jump back to the same pawn if it caught fire again.
        m_pawn = {};
    }
}

void Balloon::Describe(Type<Balloon>& type) { type.Field("m_meshRenderer", &Balloon::m_meshRenderer); }

void Balloon::OnSpawn(Ref<Pawn> pawn, Ref<SceneObject> limb) {
    m_pawn = pawn;
    m_limbToFollow = limb;
    // Growth starts from nothing at one unit of scale per second, so a balloon with a target of
    // 0.5 is full after half a second.
    Owner().SetLocalScale(kZero);
    m_scale = Random::Range(0.4f, 0.6f);
    m_meshRenderer->OwnMaterial().SetColor(Color::FromHsv({Random::Value(), 0.8f, 0.8f}));
}

void Balloon::LateUpdate() {
    // A pawn can be back from its pool, alive, before its balloon has noticed that it went.
    if (!m_limbToFollow || !m_pawn || !m_pawn->Owner().IsActive() || !m_pawn->InRagdoll()) {
        return MasterPool::ReturnObject(PawnEffects().BalloonFX, this);
    }
    Owner().SetLocalScale(Vector3(MoveTowards(Owner().LocalScale().x, m_scale, Time::Delta())));
    const Vector3 here = Owner().Position();
    const Vector3 limb = m_limbToFollow->Position();
    const float drift = kDriftSpeed * Time::Delta();
    // Sideways it trails the limb at no more than kDriftSpeed per second, but the height closes by
    // 80% each frame: a gap of 1 becomes 0.2, then 0.04.
    Owner().SetPosition({MoveTowards(here.x, limb.x, drift), Lerp(here.y, limb.y, kRiseShare),
                         MoveTowards(here.z, limb.z, drift)});
}

}  // namespace kavrel
