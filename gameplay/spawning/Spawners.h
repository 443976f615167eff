#pragma once

#include "framework/skins/SkinItem.h"
#include "gameplay/pawns/Pawn.h"

namespace kavrel {

class Animator;
class ParticleSystem;
class RigidBody;
class WayPoint;

/// An edge that zombies climb over in waves, which start narrow and widen.
class SpawnWall final : public Component {
public:
    static void Describe(Type<SpawnWall>& type);

    /// Every call starts a run of its own, and scales the count again.
    void StartSpawn();

private:
    void Wake() override;
    Routine SpawnPawns();
    /// How many points at each end a wave leaves out.
    int Margin(int remaining) const;
    Ref<Pawn> PlaceClimber(const SceneObject& point) const;

    int m_pawnNumber = 0;
    float m_spawnFrequency = 0;
    float m_xSpawnOffset = 0.15f;
    float m_xSpawnGap = 0.25f;
    Ref<WayPoint> m_firstWayPoint;
    float m_spawnPointsWidth = 0;
    bool m_spawnWithShape = true;
    float m_shapePower = 2;
    float m_distanceFactor = 1;
    std::vector<Ref<SceneObject>> m_spawnPoints;
};

/// A room that lets survivors out, closes, and then bursts with zombies. It spawns whole waves only.
class MultiSpawnZone final : public Component {
public:
    static void Describe(Type<MultiSpawnZone>& type);

    void StartSpawn();
    void OpenDoor();
    void CloseDoor();
    void ExplodeDoor();

private:
    void Start() override;
    Routine SpawnAll();
    Routine SpawnPawns(Team team, int count);

    Ref<ParticleSystem> m_explosionFX;
    int m_survivorNumber = 0;
    int m_zombieNumber = 0;
    float m_spawnFrequency = 0;
    float m_timeBetweenTeamSpawn = 0;
    std::vector<Ref<SceneObject>> m_spawnPoints;
    float m_xSpawnOffset = 0.15f;
    float m_zSpawnOffset = 0.2f;
    Ref<WayPoint> m_firstWayPoint;
    std::vector<Ref<RigidBody>> m_doors;
    Ref<Animator> m_animator;
};

/// Places one pawn that waits in the level: a stuck survivor, or a zombie that sleeps or clings to a wall.
class IndividualSpawner final : public Component {
public:
    enum class IndividualSpawnType { NEUTRAL, CLIMBING, SLEEPING };

    static void Describe(Type<IndividualSpawner>& type);

    Ref<Pawn> InstancedPawn;

private:
    void Start() override;
    void SpawnPawn();
    Quaternion DrawRotation() const;
    void OnSkinChanged(SkinCategory category, Ref<SkinItem>);

    IndividualSpawnType m_individualSpawnType = IndividualSpawnType::NEUTRAL;
    Ref<WayPoint> m_overrideWayPoint;
};

}  // namespace kavrel
