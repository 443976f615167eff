#pragma once

#include "gameplay/pawns/Team.h"
#include "gameplay/spawning/SurvivorTriggers.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class Animator;
class ParticleSystem;
class Pawn;
class TextMesh;
class WayPoint;

/// The pause between two waves, give or take a fifth.
Wait WavePause(float spawnFrequency);
/// A point's position, moved at random by up to that much along the world's x and z.
Vector3 NearSpawnPoint(const SceneObject& point, float xOffset, float zOffset);

/// A house out of which the pawns of one team pour, in waves.
class SpawnZone final : public Component {
public:
    static void Describe(Type<SpawnZone>& type);

    /// The survivors' house, at which the level starts.
    static inline WorldLocal<Ref<SpawnZone>> DefaultSpawn;
    /// Each with the first pawn of a run.
    static inline Event<Ref<Pawn>> OnSpawnEnemyEvent;
    static inline Event<Ref<Pawn>> OnSpawnTeamEvent;
    /// A zombie house bursts open.
    static inline Event<> OnDoorOpenEvent;

    int PawnNumber() const { return m_pawnNumber; }
    /// Every call lets out another `PawnNumber` pawns.
    void StartSpawn();
    void OpenDoor();
    void ExplodeDoor();
    void CloseDoor();

    // For the lobby's parachutists.
    void OpenTrapDoor();
    void GrowHouse(bool lastCitizen);
    /// Once the last parachutist has landed and the camera is pulling back: the count pops up at its new
    /// value.
    void RevealCitizenCount();

    // Raised by the house's clips.
    void SpawnBumpFX();
    void SpawnExploFX();

private:
    void Wake() override;
    void Start() override;
    void OnLaunchGame();
    void SwingTrapDoor(float degrees);

    Routine SpawnAll();
    Routine SpawnPawns(Team team, int nb);
    bool RollForMiniBoss(Team team) const;
    std::vector<int> PickBosses(int nb) const;

    Ref<ParticleSystem> m_explosionFX;
    Team m_team = Team::SURVIVOR;
    bool m_isDefaultCameraPoint = false;
    int m_pawnNumber = 0;
    float m_spawnFrequency = 0;
    std::vector<Ref<SceneObject>> m_spawnPoints;
    float m_xSpawnOffset = 0.15f;
    float m_zSpawnOffset = 0.2f;
    Ref<WayPoint> m_firstWayPoint;
    Ref<ParticleSystem> m_bumpFX;
    /// Keeps `m_pawnNumber` as it is, whatever the citizen upgrade.
    bool m_allowCustomCitizenNumber = false;
    Ref<TextMesh> m_citizenText;
    Ref<SceneObject> m_trapdoor;
    Ref<ParticleSystem> m_plusOneCitizenFX;
    int m_bossLevelBossToSpawn = 0;

    bool m_isTrapDoorOpen = false;
    /// Hidden while a parachutist drops onto the house.
    bool m_isCountAwaitingLanding = false;
    Tween m_currentTrapDoorTween;
    Tween m_countReveal;
    Ref<Animator> m_animator;
    Vector3 m_houseOriginalScale = kOne;
};

class SpawnHouseTrigger final : public SurvivorTrigger {
public:
    static void Describe(Type<SpawnHouseTrigger>& type);

private:
    void Fire() override;

    std::vector<Ref<SpawnZone>> m_spawnZone;
};

}  // namespace kavrel
