#pragma once

#include "platform/scene/SceneObject.h"

namespace kavrel {

class RigidBody;
class SkinnedMeshRenderer;

/// A biped's skeleton root has two legs and then the spine under it; a dino's has a tail before the spine.
enum class CorpseType { BIPED, DINO };

/// What the laser leaves: half a ragdoll, which dissolves after a while.
class HalfCorpse final : public Component {
public:
    static void Describe(Type<HalfCorpse>& type);
    static HalfCorpse& Spawn(Ref<HalfCorpse> prefab, Vector3 position, Quaternion rotation);

    /// Takes over its share of a pawn's skeleton, at rest.
    void TakePose(const SceneObject& skeletonRoot);
    void BlowAwayFrom(Vector3 cut);
    void Unspawn();

    bool IsBottom = false;
    kavrel::CorpseType CorpseType = CorpseType::BIPED;
    Ref<RigidBody> Hips;
    std::vector<Ref<RigidBody>> AllRigidbodies;
    Ref<SkinnedMeshRenderer> MeshRenderer;

private:
    void OnCreated() override;
    void OnEnable() override;
    void Update() override;

    /// Its own pool, since the player may have changed skins by the time it goes back.
    Ref<HalfCorpse> m_prefab;
    float m_timer = 0;
};

}  // namespace kavrel
