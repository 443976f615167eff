/*
 * Turns a survivor's entry into a volume into a single action: starting walls or waking placed
 * zombies. The base class does the filtering and calls Fire at most once.
 */
#include "gameplay/spawning/SurvivorTriggers.h"

#include "framework/time/ComponentExt.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/spawning/Spawners.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

constexpr float kLongestWakeDelay = 0.5f;

}  // namespace

// Bodies other than survivors leave the trigger unused, so it can still fire later.
void SurvivorTrigger::OnTriggerEnter(Collider& other) {
    if (m_used || !Pawn::IsSurvivorBody(other)) return;
    m_used = true;
    Fire();
}

void SpawnWallTrigger::Describe(Type<SpawnWallTrigger>& type) {
    type.Field("m_spawnWalls", &SpawnWallTrigger::m_spawnWalls);
}

void SpawnWallTrigger::Fire() {
    for (const Ref<SpawnWall> wall : m_spawnWalls) wall->StartSpawn();
}

void ZombieWakeTrigger::Describe(Type<ZombieWakeTrigger>& type) {
    type.Field("m_pawnsToWakeUp", &ZombieWakeTrigger::m_pawnsToWakeUp);
}

void ZombieWakeTrigger::Fire() {
    for (const Ref<IndividualSpawner> spawner : m_pawnsToWakeUp) {
        if (!spawner) continue;
        // The spawner is captured, not its pawn, so a pawn replaced during the delay is the one
        // that wakes.
        ComponentExt::InvokeAfter(this, Random::Range(0.0f, kLongestWakeDelay),
                                  [spawner] { spawner->InstancedPawn->WakeUp(); });
    }
}

}  // namespace kavrel
