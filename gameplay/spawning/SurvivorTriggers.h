#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace kavrel {

class IndividualSpawner;
class SpawnWall;

/// A volume that acts once, when the first survivor walks into it.
class SurvivorTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) final;

private:
    virtual void Fire() = 0;

    bool m_used = false;
};

class SpawnWallTrigger final : public SurvivorTrigger {
public:
    static void Describe(Type<SpawnWallTrigger>& type);

private:
    void Fire() override;

    std::vector<Ref<SpawnWall>> m_spawnWalls;
};

/// Wakes each of its zombies after a short delay of its own.
class ZombieWakeTrigger final : public SurvivorTrigger {
public:
    static void Describe(Type<ZombieWakeTrigger>& type);

private:
    void Fire() override;

    std::vector<Ref<IndividualSpawner>> m_pawnsToWakeUp;
};

}  // namespace kavrel
