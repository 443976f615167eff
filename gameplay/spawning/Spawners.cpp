/*
 * Brings pawns into a level in three ways: in waves over a wall, in waves out of a room, or singly
 * at a fixed spot. The two wave spawners wait for StartSpawn, which launches a routine that places
 * a wave, pauses for WavePause and repeats until its count is used up. The single spawner acts on
 * its own at Start and replaces its pawn whenever the pawn skin changes. Both StartSpawn methods
 * do nothing without spawn points, and their loops rely on that, since each wave must lower the
 * count for the routine to end.
 */
#include "gameplay/spawning/Spawners.h"

#include "framework/pools/MasterPool.h"
#include "framework/save/SaveManager.h"
#include "framework/states/NGameManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/pawns/WayPoint.h"
#include "gameplay/spawning/SpawnZone.h"
#include "kit/animation/AnimatorParameters.h"
#include "meta/settings/QSkinItem.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

// Slack on the end of the row, so that rounding in the repeated additions does not drop the last
// point.
constexpr float kRowTolerance = 0.01f;
// Turns a sampled climbing time into a distance: 2 seconds at a distance factor of 1 give an
// offset of 6.
constexpr float kClimbSpeed = 3;

// Waited once after the door opens and again before it closes, so that pawns do not meet a moving
// door.
constexpr float kDoorSeconds = 1;
constexpr float kDoorForce = 3000;
constexpr float kDoorForceRadius = 5;
constexpr float kDoorUpward = 15;
constexpr float kTorqueForce = 30;

float Jitter(float halfWidth) { return Random::Range(-halfWidth, halfWidth); }

}  // namespace

// The spawn points are not listed, because Wake builds them from the width and the gap.
void SpawnWall::Describe(Type<SpawnWall>& type) {
    type.Field("m_pawnNumber", &SpawnWall::m_pawnNumber)
        .Field("m_spawnFrequency", &SpawnWall::m_spawnFrequency)
        .Field("m_xSpawnOffset", &SpawnWall::m_xSpawnOffset)
        .Field("m_xSpawnGap", &SpawnWall::m_xSpawnGap)
        .Field("m_firstWayPoint", &SpawnWall::m_firstWayPoint)
        .Field("m_spawnPointsWidth", &SpawnWall::m_spawnPointsWidth)
        .Field("m_spawnWithShape", &SpawnWall::m_spawnWithShape)
        .Field("m_shapePower", &SpawnWall::m_shapePower)
        .Field("m_distanceFactor", &SpawnWall::m_distanceFactor)
        .Method("StartSpawn", &SpawnWall::StartSpawn);
}

// Lays the points along the wall's right axis, centred on the owner. A width of 1 with a gap of
// 0.25 gives five, at -0.5, -0.25, 0, 0.25 and 0.5.
void SpawnWall::Wake() {
    const auto addPoint = [this](float x) {
        SceneObject& point = SceneObject::Create("SpawnWall Point", Owner());
        point.SetPose(Owner().Position() + Owner().Right() * x, kNoRotation);
        m_spawnPoints.emplace_back(point);
    };
    // A gap of zero or less would keep the loop below from ever reaching its end, so the wall gets
    // a single point in the middle.
    if (m_xSpawnGap <= 0) return addPoint(0);
    for (float x = -m_spawnPointsWidth / 2; x < m_spawnPointsWidth / 2 + kRowTolerance; x += m_xSpawnGap)
        addPoint(x);
}

void SpawnWall::StartSpawn() {
    if (m_spawnPoints.empty()) return;
    m_pawnNumber = ToInt(Dosage::ZombieCountMultiplier * static_cast<float>(m_pawnNumber));
    StartRoutine(SpawnPawns());
}

// The game state is tested only between waves, so a wave that has begun is placed and woken even
// if play stops meanwhile. The last wave may be cut short, which keeps the total at exactly the
// count.
Routine SpawnWall::SpawnPawns() {
    std::vector<Ref<Pawn>> batch;
    for (int remaining = m_pawnNumber; remaining > 0 && GameState() == NEGameState::INGAME;) {
        const int margin = Margin(remaining);
        for (int i = margin; i < std::ssize(m_spawnPoints) - margin && remaining > 0; ++i, --remaining) {
            batch.push_back(PlaceClimber(*m_spawnPoints[i]));
        }
        // Pawns are placed first and woken together two frames later; the batch is then emptied so
        // that the next wave does not wake them again.
        co_await Wait::NextFrame();
        co_await Wait::NextFrame();
        for (const Ref<Pawn> pawn : batch) pawn->WakeUp();
        batch.clear();
        co_await WavePause(m_spawnFrequency);
    }
}

// The share still to come, raised to the shape power, sets how much of each half stays empty. With
// 20 points, a power of 2 and 100 pawns, the first wave has a ratio of 1 and a margin of min(10,
// 9) = 9, so 2 points are used; at 40 remaining, 0.16 * 10 rounds to 2 and 16 are used. The cap of
// half less one leaves at least one point, without which a wave could be empty and the count would
// never fall.
int SpawnWall::Margin(int remaining) const {
    if (!m_spawnWithShape) return 0;
    const float half = static_cast<float>(m_spawnPoints.size()) / 2;
    const float ratio = static_cast<float>(remaining) / static_cast<float>(m_pawnNumber);
    return std::max(0, std::min(RoundToInt(std::pow(ratio, m_shapePower) * half), RoundToInt(half) - 1));
}

Ref<Pawn> SpawnWall::PlaceClimber(const SceneObject& point) const {
    const Vector3 position = point.Position() + kRight * Jitter(m_xSpawnOffset);
    const Ref<Pawn> prefab = Crowd().GetPrefabForTeam(Team::ZOMBIE);
    const Ref<Pawn> pawn = MasterPool::RetrieveObject(prefab);
    // All of this is set before SetActive, because a pawn reads its part as it is enabled.
    pawn->SpawnType = SpawnType::CLIMB;
    pawn->OriginalPrefab = prefab;
    pawn->OverrideWayPoint = m_firstWayPoint;
    pawn->IsBeingSpawnedByWallSpawner = true;
    pawn->ZombieClimbDirection = Owner().Up();
    pawn->ZombieClimbOffset = Dosage::TimeForZombieClimbingOnSpawn->Sample() * kClimbSpeed * m_distanceFactor;
    pawn->Owner().SetPose(position, LookRotation(Owner().Forward()));
    pawn->Owner().SetActive(true);
    pawn->UpdateTeam(Team::ZOMBIE, true, true, true);
    pawn->UpdateRotation();
    return pawn;
}

void MultiSpawnZone::Describe(Type<MultiSpawnZone>& type) {
    type.Field("m_explosionFX", &MultiSpawnZone::m_explosionFX)
        .Field("m_survivorNumber", &MultiSpawnZone::m_survivorNumber)
        .Field("m_zombieNumber", &MultiSpawnZone::m_zombieNumber)
        .Field("m_spawnFrequency", &MultiSpawnZone::m_spawnFrequency)
        .Field("m_timeBetweenTeamSpawn", &MultiSpawnZone::m_timeBetweenTeamSpawn)
        .Field("m_spawnPoints", &MultiSpawnZone::m_spawnPoints)
        .Field("m_xSpawnOffset", &MultiSpawnZone::m_xSpawnOffset)
        .Field("m_zSpawnOffset", &MultiSpawnZone::m_zSpawnOffset)
        .Field("m_firstWayPoint", &MultiSpawnZone::m_firstWayPoint)
        .Field("m_doors", &MultiSpawnZone::m_doors)
        .Method("StartSpawn", &MultiSpawnZone::StartSpawn);
}

void MultiSpawnZone::Start() {
    m_animator = Owner().GetComponent<Animator>();
    m_animator->Require(HouseAnimator::kAll);
}

// With no points, SpawnPawns would subtract zero from its count forever.
void MultiSpawnZone::StartSpawn() {
    if (!m_spawnPoints.empty()) StartRoutine(SpawnAll());
}

void MultiSpawnZone::OpenDoor() { m_animator->SetTrigger(HouseAnimator::OpenDoor); }

void MultiSpawnZone::CloseDoor() { m_animator->SetTrigger(HouseAnimator::CloseDoor); }

// The animator is switched off so that it no longer drives the doors, which are handed over to
// physics. Each body must stop being kinematic before the force and torque, since a kinematic body
// ignores both.
void MultiSpawnZone::ExplodeDoor() {
    m_explosionFX->Play();
    m_animator->SetEnabled(false);
    for (const Ref<RigidBody> door : m_doors) {
        // After an earlier burst, a kill zone may have taken it.
        if (!door) continue;
        door->SetKinematic(false);
        door->AddExplosionForce(kDoorForce, Owner().Position(), kDoorForceRadius, kDoorUpward);
        // Drawn in the door's own axes, up to 30 either way on each, then rotated into world
        // space.
        const Vector3 torque{Jitter(kTorqueForce), Jitter(kTorqueForce), Jitter(kTorqueForce)};
        door->AddTorque(door->Owner().Rotation() * torque);
    }
}

// Survivors come first and the zombies wait for the whole of that part, including the pause that
// follows the last survivor wave. A count of zero skips its part along with its door and its
// delays.
Routine MultiSpawnZone::SpawnAll() {
    if (m_survivorNumber > 0) {
        OpenDoor();
        co_await Wait::Seconds(kDoorSeconds);
        co_await SpawnPawns(Team::SURVIVOR, m_survivorNumber);
        co_await Wait::Seconds(kDoorSeconds);
        CloseDoor();
        co_await Wait::Seconds(m_timeBetweenTeamSpawn);
    }
    if (m_zombieNumber > 0) {
        ExplodeDoor();
        co_await SpawnPawns(Team::ZOMBIE, m_zombieNumber);
    }
}

// The count drops by a full wave each time: 10 pawns over 4 points go 10, 6, 2, which makes three
// waves and 12 pawns.
Routine MultiSpawnZone::SpawnPawns(Team team, int count) {
    for (; count > 0; count -= static_cast<int>(m_spawnPoints.size())) {
        for (const Ref<SceneObject> point : m_spawnPoints) {
            Pawn::Spawn(team, NearSpawnPoint(*point, m_xSpawnOffset, m_zSpawnOffset), m_firstWayPoint);
        }
        co_await WavePause(m_spawnFrequency);
    }
}

void IndividualSpawner::Describe(Type<IndividualSpawner>& type) {
    type.Field("m_individualSpawnType", &IndividualSpawner::m_individualSpawnType)
        .Field("m_overrideWayPoint", &IndividualSpawner::m_overrideWayPoint);
}

void IndividualSpawner::Start() {
    SpawnPawn();
    MainSaveData().EquippedSkin.OnSkinChanged.Add(this, &IndividualSpawner::OnSkinChanged);
}

void IndividualSpawner::SpawnPawn() {
    const auto skin = MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::PAWN_SKIN).As<QSkinItem>();
    // Without a current pawn skin nothing is spawned, and InstancedPawn keeps what it held.
    if (!skin) return;
    const Team team =
        m_individualSpawnType == IndividualSpawnType::NEUTRAL ? Team::STUCK_SURVIVOR : Team::ZOMBIE;
    const Ref<Pawn> prefab = skin->GetPrefabForTeam(team);
    // A pawn reads its part as it is enabled, so the copy starts inactive.
    InstancedPawn = Instantiate(prefab, {Owner(), Owner().Position(), DrawRotation(), /*active=*/false});
    InstancedPawn->SetTeam(team);
    InstancedPawn->OriginalPrefab = prefab;
    if (team == Team::ZOMBIE) {
        InstancedPawn->SpawnType =
            m_individualSpawnType == IndividualSpawnType::CLIMBING ? SpawnType::CLIMB : SpawnType::SLEEP;
        InstancedPawn->OverrideWayPoint = m_overrideWayPoint;
    }
    InstancedPawn->Owner().SetActive(true);
}

// Climbers take the spawner's rotation so that they face their wall, while sleepers get a random
// turn about the vertical axis.
Quaternion IndividualSpawner::DrawRotation() const {
    if (m_individualSpawnType == IndividualSpawnType::NEUTRAL) return kNoRotation;
    if (m_individualSpawnType == IndividualSpawnType::CLIMBING) return Owner().Rotation();
    return Euler(0, Random::Value() * 360, 0);
}

void IndividualSpawner::OnSkinChanged(SkinCategory category, Ref<SkinItem>) {
    if (category != SkinCategory::PAWN_SKIN) return;
    // There may be no pawn to remove, if none was spawned or it is already gone. The crowd has to
    // forget it before it is destroyed, or it could keep a pawn that no longer exists.
    if (InstancedPawn) {
        Crowd().Forget(*InstancedPawn);
        Destroy(InstancedPawn->Owner());
    }
    SpawnPawn();
}

}  // namespace kavrel
