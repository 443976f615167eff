#pragma once

#include "framework/effects/SlowmoManager.h"
#include "gameplay/elements/Interactible.h"

namespace kavrel {

class RigidBody;

/// Swaps an intact look for its pieces, and blows them apart.
class Shatter final : public Component {
public:
    static void Describe(Type<Shatter>& type);

    void Break(Vector3 position);
    /// From that far below its own position.
    void Break(float yOffset) { Break(Owner().Position() - kUp * yOffset); }
    void Disappear();

private:
    void Wake() override;

    Ref<SceneObject> m_shatterContainer;
    Ref<SceneObject> m_baseContainer;
    float m_explosionForce = 0;
    float m_explosionRadius = 0;
    Vector3 m_explosionOffset{};
    bool m_useTransform = false;
    std::vector<Ref<RigidBody>> m_shatterBodies;
};

class BreakableElement final : public Interactible {
public:
    static void Describe(Type<BreakableElement>& type);

private:
    void OnUsed(Vector3 direction) override;

    Ref<Shatter> m_shatterObject;
};

/// Slows time when it is shot with a horde on it. A BreakableElement beside it does the breaking.
class BreakableBridge final : public Interactible {
public:
    static void Describe(Type<BreakableBridge>& type);

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void OnUsed(Vector3) override;

    int m_zombieCount = 0;
    SlowMoParameters m_slowMoParameters;
};

/// A box that every shot knocks further.
class PopBox final : public Interactible {
public:
    static void Describe(Type<PopBox>& type);

    bool ShouldDisplayHitMark() const override { return true; }

private:
    void OnUsed(Vector3 direction) override;

    float m_impactForce = 0;
};

}  // namespace kavrel
