#pragma once

#include "gameplay/elements/Interactible.h"

// The trigger volumes that mark out a level.
namespace kavrel {

/// The start of the last stretch. The rig waits for the first survivor to cross it.
class WaitForSurvivorTrigger final : public Interactible {
public:
    static void Describe(Type<WaitForSurvivorTrigger>& type);

private:
    void Wake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnUsed(Vector3) override {}

    float m_helicopterDistanceWhenNPCCross = 13;
    bool m_shouldNotRealign = false;
};

/// Survivors are safe from here on, and the helicopter waits for them.
class HelipadReachedTrigger final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Where survivors jump for the helicopter, and zombies after them.
class EndGameTrigger final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Kills a pawn that falls into it.
class FallZone final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Below everything: clears away whatever falls out of the level.
class KillZone final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kavrel
