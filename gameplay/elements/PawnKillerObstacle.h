#pragma once

#include "framework/effects/SlowmoManager.h"

namespace kavrel {

class ParticleSystem;
class RigidBody;

enum class ObstacleType { Ball, Log, Billboard, Brick, LargeBrick };

/// A heavy thing whose first impact is a blast. Bricks go on hurting whoever they touch, of any team, and
/// crush a survivor they land on.
class PawnKillerObstacle final : public Component {
public:
    static void Describe(Type<PawnKillerObstacle>& type);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void Wake() override;
    void Start() override;
    void Shock(Vector3 contact);
    void Crush(const Collider& other) const;

    LayerMask m_layerMask;
    Ref<ParticleSystem> m_impactFX;
    SlowMoParameters m_slowMoParameters;
    ObstacleType m_obstacleType = ObstacleType::Ball;
    Vector3 m_explosionOffset{};
    Ref<RigidBody> m_body;
    bool m_canExplodeIfBodyFrozen = false;
    bool m_canShock = true;
};

}  // namespace kavrel
