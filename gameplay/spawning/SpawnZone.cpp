/*
 * Runs a house that releases survivors or zombies in waves, and shows the citizen count on the
 * survivors' house. Entering the game fixes how many pawns will come; StartSpawn then runs a
 * routine that opens the door, spawns one pawn per point in each wave, and closes the door. In the
 * lobby, parachutes open the trapdoor and hide the count, and a landing grows the house and brings
 * the count back. Tweens and flags are shared between these paths, so each path kills or checks
 * them before it starts anew.
 */
#include "gameplay/spawning/SpawnZone.h"

#include <numeric>

#include "framework/core/ApplicationHelper.h"
#include "framework/helpers/Helpers.h"
#include "framework/save/SaveManager.h"
#include "framework/states/NGameManager.h"
#include "framework/time/ComponentExt.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/WayPoint.h"
#include "kit/animation/AnimatorParameters.h"
#include "meta/audio/AudioMrg.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/TextMesh.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

/// Outside a boss level, a mini-boss comes in place of this many zombies.
constexpr int kMiniBossWorth = 5;
// Used twice: between opening the door and the first pawn, and again before the door closes.
constexpr float kDoorSeconds = 1;
constexpr float kCountRevealDelay = 0.6f;
constexpr float kCountPunchSeconds = 0.4f;

int CitizenCount() { return MainSaveData().CitizenNumberUpgradeLevel + Dosage::BaseSurvivorNumber; }

}  // namespace

// Varies the pause by a fifth either way: a frequency of 2 waits between 1.6 and 2.4 seconds.
Wait WavePause(float spawnFrequency) {
    return Wait::Seconds(Random::Range(0.8f * spawnFrequency, 1.2f * spawnFrequency));
}

// Spreads pawns over a rectangle centred on the point, twice each offset wide, at the point's own
// height.
Vector3 NearSpawnPoint(const SceneObject& point, float xOffset, float zOffset) {
    return point.Position() + Vector3{Random::Range(-xOffset, xOffset), 0, Random::Range(-zOffset, zOffset)};
}

void SpawnZone::Describe(Type<SpawnZone>& type) {
    type.Field("m_explosionFX", &SpawnZone::m_explosionFX)
        .Field("m_team", &SpawnZone::m_team)
        .Field("m_isDefaultCameraPoint", &SpawnZone::m_isDefaultCameraPoint)
        .Field("m_pawnNumber", &SpawnZone::m_pawnNumber)
        .Field("m_spawnFrequency", &SpawnZone::m_spawnFrequency)
        .Field("m_spawnPoints", &SpawnZone::m_spawnPoints)
        .Field("m_xSpawnOffset", &SpawnZone::m_xSpawnOffset)
        .Field("m_zSpawnOffset", &SpawnZone::m_zSpawnOffset)
        .Field("m_firstWayPoint", &SpawnZone::m_firstWayPoint)
        .Field("m_bumpFX", &SpawnZone::m_bumpFX)
        .Field("m_allowCustomCitizenNumber", &SpawnZone::m_allowCustomCitizenNumber)
        .Field("m_citizenText", &SpawnZone::m_citizenText)
        .Field("m_trapdoor", &SpawnZone::m_trapdoor)
        .Field("m_plusOneCitizenFX", &SpawnZone::m_plusOneCitizenFX)
        .Field("m_bossLevelBossToSpawn", &SpawnZone::m_bossLevelBossToSpawn)
        .Method("StartSpawn", &SpawnZone::StartSpawn)
        .Method("SpawnBumpFX", &SpawnZone::SpawnBumpFX)
        .Method("SpawnExploFX", &SpawnZone::SpawnExploFX);
}

void SpawnZone::Wake() {
    m_houseOriginalScale = Owner().LocalScale();
    // Needs at least one spawn point. It is read before SpawnPawns shuffles the list, so the
    // camera gets the first point as set up.
    if (m_isDefaultCameraPoint) CameraRig().SetDefaultLookAt(m_spawnPoints.at(0));
}

void SpawnZone::Start() {
    m_animator = Owner().GetComponent<Animator>();
    m_animator->Require(HouseAnimator::kAll);
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(NEGameState::INGAME,
                                                               {this, &SpawnZone::OnLaunchGame});
    if (m_isDefaultCameraPoint) DefaultSpawn = this;
    if (m_team == Team::SURVIVOR) {
        m_citizenText->SetText(std::to_string(CitizenCount()));
        m_citizenText->Owner().SetLocalRotation(Euler(0, IsLevelMirrored() ? 180 : 0, 0));
    }
    // The text is prepared above but stays hidden until a landing or the launch of the game shows
    // it.
    m_citizenText->SetEnabled(false);
    // RollForMiniBoss divides its chance by this count.
    if (m_team == Team::ZOMBIE) ++Crowd().ZombieSpawnRoomCount;
}

void SpawnZone::OnLaunchGame() {
    // At odd moments, so that the houses do not rattle in step.
    ComponentExt::InvokeAfter(this, Random::Value() * 0.4f, [this] {
        m_animator->SetBool(HouseAnimator::IsZombieDoor, m_team == Team::ZOMBIE);
    });
    Owner().SetLocalScale(m_houseOriginalScale);
    // The survivors' number follows the player's upgrades unless the zone is marked to keep its
    // own.
    if (m_team == Team::SURVIVOR && !m_allowCustomCitizenNumber) m_pawnNumber = CitizenCount();
    if (m_team == Team::ZOMBIE)
        m_pawnNumber = ToInt(Dosage::ZombieCountMultiplier * static_cast<float>(m_pawnNumber));
    // A swing still in progress would go on turning the trapdoor after the reset below.
    m_currentTrapDoorTween.Kill();
    m_trapdoor->SetLocalRotation(kNoRotation);
    // A parachutist still in the air is gone, and the count shows as a landing would have left it.
    if (m_isCountAwaitingLanding) {
        m_isCountAwaitingLanding = false;
        m_citizenText->SetText(std::to_string(CitizenCount()));
        m_citizenText->SetEnabled(true);
    }
}

// The check matters: without spawn points the count in SpawnPawns would never fall, and its loop
// would run until the game state changed.
void SpawnZone::StartSpawn() {
    if (!m_spawnPoints.empty()) StartRoutine(SpawnAll());
}

Routine SpawnZone::SpawnAll() {
    if (m_pawnNumber <= 0) co_return;
    OpenDoor();
    co_await Wait::Seconds(kDoorSeconds);
    co_await SpawnPawns(m_team, m_pawnNumber);
    co_await Wait::Seconds(kDoorSeconds);
    CloseDoor();
}

// Dividing by the number of zombie rooms keeps the chance for the whole level near the tuned
// value: 0.3 over 3 rooms gives 0.1 for each. The minimum of 1 avoids a division by zero.
bool SpawnZone::RollForMiniBoss(Team team) const {
    if (!Dosage::EnableMiniBosses || Crowd().LadderInLevel > 0 || team != Team::ZOMBIE) return false;
    const auto rooms = static_cast<float>(std::max(Crowd().ZombieSpawnRoomCount, 1));
    return Random::Value() < Dosage::MiniBossSpawnChance.GetValue(LevelIndex()) / rooms;
}

/// Their places in the order of spawning.
std::vector<int> SpawnZone::PickBosses(int nb) const {
    // Shuffles all the places and keeps the first few, so no place comes up twice. With 5 pawns
    // and 2 bosses, a shuffle to 3, 0, 4, 1, 2 leaves 3 and 0. The clamp prevents more bosses than
    // pawns.
    std::vector<int> places(nb);
    std::iota(places.begin(), places.end(), 0);
    CollectionHelper::Shuffle(places);
    places.resize(Clamp(m_bossLevelBossToSpawn, 0, nb));
    return places;
}

// Each pass of the outer loop is a wave, followed by a pause. Leaving the game is noticed only
// between waves.
Routine SpawnZone::SpawnPawns(Team team, int nb) {
    const bool isBossLevel = team == Team::ZOMBIE && LevelHasTag(Level::kBossTag);
    const bool canSpawnMiniBoss = RollForMiniBoss(team) && !isBossLevel;
    // Counted in pawns still to come, from 1 to nb, unlike bossIndices, which count from 0 in
    // spawning order. With nb 12 and index 7, five zombies come first, the mini-boss takes nb from
    // 7 to 2, and two more follow. If nb drops below 0, both loops simply end.
    const int bossSpawnIndex = Random::Range(0, nb) + 1;
    const std::vector<int> bossIndices = isBossLevel ? PickBosses(nb) : std::vector<int>();
    CollectionHelper::Shuffle(m_spawnPoints);

    for (int spawnIndex = 0;
         nb > 0 && GameState() == NEGameState::INGAME && !ApplicationHelper::IsQuitting;) {
        for (size_t point = 0; point < m_spawnPoints.size() && nb > 0; ++point, ++spawnIndex) {
            const Vector3 position = NearSpawnPoint(*m_spawnPoints[point], m_xSpawnOffset, m_zSpawnOffset);
            const bool big =
                (canSpawnMiniBoss && nb == bossSpawnIndex) || std::ranges::count(bossIndices, spawnIndex);
            const Ref<Pawn> pawn = Pawn::Spawn(team, position, m_firstWayPoint, big ? 1 : 0);
            // Only the first pawn of a run is announced; EnemyBubble listens for the zombies'
            // event.
            if (spawnIndex == 0) (m_team == Team::ZOMBIE ? OnSpawnEnemyEvent : OnSpawnTeamEvent)(pawn);
            nb -= big && !isBossLevel ? kMiniBossWorth : 1;
        }
        co_await WavePause(m_spawnFrequency);
    }
}

void SpawnZone::OpenDoor() {
    if (m_team == Team::ZOMBIE) {
        ExplodeDoor();
        AudioMrg::instance->PlaySound(AudioClipPath::door, false);
        return OnDoorOpenEvent();
    }
    // Shrinks the survivors' count away as the door opens; zombie houses have returned by now.
    Tween::Scale(m_citizenText->Owner(), 0, 0.4f).From(kOne).SetDelay(0.3f).SetEase(Ease::InBack);
    m_animator->SetTrigger(HouseAnimator::OpenDoor);
}

void SpawnZone::ExplodeDoor() { m_animator->SetTrigger(HouseAnimator::ExplodeDoor); }
void SpawnZone::CloseDoor() { m_animator->SetTrigger(HouseAnimator::CloseDoor); }
void SpawnZone::SpawnBumpFX() { m_bumpFX->Play(); }
void SpawnZone::SpawnExploFX() { m_explosionFX->Play(); }

void SpawnZone::OpenTrapDoor() {
    // The count would stand in front of the parachutist and his canopy all the way down.
    m_countReveal.Kill();
    // Stays hidden until RevealCitizenCount or OnLaunchGame sees the flag set below.
    m_citizenText->SetEnabled(false);
    m_isCountAwaitingLanding = true;
    // Another parachute may come while the trapdoor is open; it must not start the swing again.
    if (std::exchange(m_isTrapDoorOpen, true)) return;
    SwingTrapDoor(110);
}

void SpawnZone::RevealCitizenCount() {
    // Does nothing if the launch of the game has already shown the count.
    if (!std::exchange(m_isCountAwaitingLanding, false)) return;
    m_citizenText->SetText(std::to_string(CitizenCount()));
    m_citizenText->SetEnabled(true);
    // Until the camera has pulled back most of the way, the grown house puts the count at the top of the
    // screen, over the level's progress.
    m_countReveal.Kill();
    m_countReveal = Tween::Scale(m_citizenText->Owner(), 1, kCountPunchSeconds)
                        .From(kZero)
                        .SetDelay(kCountRevealDelay)
                        .SetEase(Ease::OutBack);
}

void SpawnZone::SwingTrapDoor(float degrees) {
    // Two tweens at once would both write the trapdoor's rotation.
    m_currentTrapDoorTween.Kill();
    m_currentTrapDoorTween =
        Tween::LocalRotation(m_trapdoor, Euler(degrees, 0, 0), 0.5f).SetEase(Ease::OutBounce);
}

void SpawnZone::GrowHouse(bool lastCitizen) {
    // Landings can follow each other quickly, so the clip starts from the original size each time.
    Owner().SetLocalScale(m_houseOriginalScale);
    m_animator->Play("GrowHouse");
    m_citizenText->SetText(std::to_string(CitizenCount()));
    m_plusOneCitizenFX->flip = IsLevelMirrored() ? kRight : kZero;
    m_plusOneCitizenFX->Play();
    // The trapdoor stays open for citizens still in the air, and a swing in progress is left to
    // finish.
    if (!lastCitizen || m_currentTrapDoorTween.IsPlaying()) return;
    m_isTrapDoorOpen = false;
    SwingTrapDoor(0);
}

void SpawnHouseTrigger::Describe(Type<SpawnHouseTrigger>& type) {
    type.Field("m_spawnZone", &SpawnHouseTrigger::m_spawnZone);
}

// One trigger can start several houses; each runs its own routine, so they spawn side by side.
void SpawnHouseTrigger::Fire() {
    for (const Ref<SpawnZone> zone : m_spawnZone) zone->StartSpawn();
}

}  // namespace kavrel
