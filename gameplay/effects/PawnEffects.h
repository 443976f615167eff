#pragma once

#include "platform/scene/Component.h"

namespace kavrel {

class MeshRenderer;
class ParticleSystem;
class Pawn;

/// Flames that follow a pawn for as long as it burns.
class FireFX final : public Component {
public:
    void OnSpawn(Ref<Pawn> pawn);

private:
    void Wake() override;
    void LateUpdate() override;

    Ref<ParticleSystem> m_particleSystem;
    Ref<Pawn> m_pawn;
};

/// Grows on a limb of a pawn that the balloon gun killed, and goes back to its pool with that pawn.
class Balloon final : public Component {
public:
    static void Describe(Type<Balloon>& type);
    void OnSpawn(Ref<Pawn> pawn, Ref<SceneObject> limb);

private:
    void LateUpdate() override;

    Ref<MeshRenderer> m_meshRenderer;
    Ref<Pawn> m_pawn;
    Ref<SceneObject> m_limbToFollow;
    float m_scale = 0;
};

}  // namespace kavrel
