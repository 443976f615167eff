#pragma once

#include "gameplay/elements/Interactible.h"
#include "platform/base/Curve.h"
#include "platform/scene/Event.h"

namespace kavrel {

class ParticleSystem;
class Pawn;
class SuspendedTrap;
class WayPoint;

/// Keeps the waypoint behind it closed until it is used.
class BlockingElement : public Interactible {
public:
    static void Describe(Type<BlockingElement>& type);

    void OnOpenAccess();

protected:
    void Start() override;
    void OnUsed(Vector3) override { OnOpenAccess(); }

    Ref<WayPoint> m_nextWaypoint;
};

/// A deck that swings into place when shot, and then lets the crowd across.
class Bridge final : public BlockingElement {
public:
    static void Describe(Type<Bridge>& type);

private:
    void OnUsed(Vector3) override;
    void Land();

    Ref<SceneObject> m_bridge;
    Ref<ParticleSystem> m_bridgePoofFX;
    Vector3 m_endRotation{};
    Curve m_easeCurve{{{0, 0}, {1, 1}}};
};

inline namespace LD_Elements {

/// One end of a ladder.
class LadderTrigger final : public Component {
public:
    Event<Pawn&> TriggerEnter;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace LD_Elements

/// A ladder that hangs out of reach until it is shot down.
class LadderElement final : public BlockingElement {
public:
    static void Describe(Type<LadderElement>& type);

private:
    void Start() override;
    void OnUsed(Vector3 direction) override;
    void OnBottomReached(Pawn& pawn);
    void OnTopReached(Pawn& pawn);

    Ref<SceneObject> m_ladderObject;
    Ref<SuspendedTrap> m_ropeObject;
    float m_ladderInitialHeight = 3;
    Ref<LadderTrigger> m_topTrigger;
    Ref<LadderTrigger> m_bottomTrigger;
    Ref<SceneObject> m_forwardPoint;
};

}  // namespace kavrel
