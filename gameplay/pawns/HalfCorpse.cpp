/*
 * Runs one half of a cut pawn as a pooled ragdoll. Spawn notes the prefab it came from, TakePose
 * copies the pawn's bones onto it, and BlowAwayFrom pushes it off. Update then dissolves it and
 * returns it to that prefab's pool, and OnEnable makes it whole for the next use.
 */
#include "gameplay/pawns/HalfCorpse.h"

#include "framework/pools/MasterPool.h"
#include "framework/states/NGameManager.h"
#include "gameplay/pawns/Pawn.h"
#include "kit/effects/ShaderProperties.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/base/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

constexpr float kDissolveStart = 6;
constexpr float kDissolveEnd = 8;
constexpr float kBlastRadius = 10;

constexpr std::array kDissolving{ShaderProperties::Dissolve};

}  // namespace

void HalfCorpse::Describe(Type<HalfCorpse>& type) {
    type.Field("IsBottom", &HalfCorpse::IsBottom)
        .Field("CorpseType", &HalfCorpse::CorpseType)
        .Field("Hips", &HalfCorpse::Hips)
        .Field("AllRigidbodies", &HalfCorpse::AllRigidbodies)
        .Field("MeshRenderer", &HalfCorpse::MeshRenderer);
}

HalfCorpse& HalfCorpse::Spawn(Ref<HalfCorpse> prefab, Vector3 position, Quaternion rotation) {
    HalfCorpse& half = *MasterPool::SpawnObject(prefab, position, rotation);
    half.m_prefab = prefab;
    return half;
}

void HalfCorpse::TakePose(const SceneObject& skeletonRoot) {
    SceneObject& hips = Hips->Owner();
    hips.SetPose(skeletonRoot.Position(),
                 CorpseType == CorpseType::DINO ? skeletonRoot.Rotation() : Owner().Rotation());
    for (const Ref<RigidBody> body : AllRigidbodies) body->velocity = body->angularVelocity = kZero;

    // Index of the spine under the skeleton root. The top half copies that one child; the bottom
    // half copies those before it, 0 and 1 for a biped, 0 to 2 for a dino.
    const size_t spine = CorpseType == CorpseType::DINO ? 3 : 2;
    if (!IsBottom) return Pawn::InternalResetDefaultBonePos(skeletonRoot.Child(spine), hips.Child(0));
    for (size_t i = 0; i < spine; ++i)
        Pawn::InternalResetDefaultBonePos(skeletonRoot.Child(i), hips.Child(i));
}

void HalfCorpse::BlowAwayFrom(Vector3 cut) {
    // Gives a force from 1100 to 1980. The jitter moves the blast's centre by up to 0.5 on x and
    // z, so halves do not all fly alike.
    const float force = Random::Range(100.0f, 180.0f) * 11;
    const Vector3 jitter{Random::Value() - 0.5f, 0, Random::Value() - 0.5f};
    Hips->AddExplosionForce(force, cut + jitter, kBlastRadius, IsBottom ? 0 : 0.5f);
}

void HalfCorpse::Unspawn() { MasterPool::ReturnObject(m_prefab, this); }

void HalfCorpse::OnCreated() { MeshRenderer->Require(kDissolving); }

void HalfCorpse::OnEnable() {
    // A reused half may still hold a timer past kDissolveEnd, and would unspawn on its first
    // Update.
    m_timer = 0;
    Hips->velocity = kZero;
    MeshRenderer->block.SetFloat(ShaderProperties::Dissolve, 1);
}

void HalfCorpse::Update() {
    // Falls from 1 to 0 between the two times: at 7 seconds it is 1 - 0.5 = 0.5.
    MeshRenderer->block.SetFloat(ShaderProperties::Dissolve,
                                 1 - InverseLerp(kDissolveStart, kDissolveEnd, m_timer));
    if (GameState() == NEGameState::LOBBY || m_timer >= kDissolveEnd) Unspawn();
    m_timer += Time::Delta();
}

}  // namespace kavrel
