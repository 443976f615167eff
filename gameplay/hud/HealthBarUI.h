#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace kavrel {

class MeshRenderer;
class ParticleSystem;
class Pawn;

/// Floats over a mini-boss, with an aura at its feet, and flashes its body at every hit.
class HealthBarUI final : public Component {
public:
    static void Describe(Type<HealthBarUI>& type);
    void Unspawn();

    Ref<Pawn> OwnerPawn;

private:
    void OnCreated() override;
    void Wake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void ShowLife();
    void SetFlash(float strength);

    Ref<MeshRenderer> m_meshRenderer;
    Ref<ParticleSystem> m_bossFX;
    /// Negative until the owner has been seen.
    float m_lastLife = -1;
    Vector3 m_originalScale = kOne;
    float m_hitTime = 0;
};

}  // namespace kavrel
