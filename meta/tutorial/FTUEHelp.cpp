/*
 * Plays one spawned effect over a randomly picked survivor, a few times over. Update counts real
 * time between turns and picks the pawn, LateUpdate keeps the effect above that pawn's head, and
 * the two share m_pawnToFollow.
 */
#include "meta/tutorial/FTUEHelp.h"

#include "framework/states/NGameManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/base/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"

namespace kavrel {

void FTUEHelp::Describe(Type<FTUEHelp>& type) {
    type.Field("m_fxPrefabs", &FTUEHelp::m_fxPrefabs).Field("m_remainingShow", &FTUEHelp::m_remainingShow);
}

void FTUEHelp::Start() {
    m_spawnedFX = Instantiate(m_fxPrefabs[IsLevelMirrored()], {.parent = Owner()});
    for (const auto system : m_spawnedFX->Owner().GetComponentsInChildren<ParticleSystem>())
        system->realTime = true;
}

void FTUEHelp::Update() {
    if (GameState() != NEGameState::INGAME || m_remainingShow <= 0) return;
    m_timeUntilSwitch -= Time::RealDelta();
    if (m_timeUntilSwitch > 0) return;

    const CrowdManager::PawnSet& survivors = Crowd().GetPawnsInTeam(Team::SURVIVOR);
    if (!survivors.empty()) m_pawnToFollow = survivors[Random::Range(0, static_cast<int>(survivors.size()))];
    if (m_pawnToFollow) {
        // Moves the effect to the new pawn before it plays; otherwise it would start over the
        // previous one.
        LateUpdate();
        m_spawnedFX->Play();
    }
    m_timeUntilSwitch = 1.5f;
    // A turn is used up even with no survivor to follow. With the default values the turns fall
    // about 2.2, 3.7, 5.2 and 6.7 real seconds into play.
    --m_remainingShow;
}

void FTUEHelp::LateUpdate() {
    if (m_pawnToFollow) Owner().SetPosition(m_pawnToFollow->HeadPosition() + kUp);
}

}  // namespace kavrel
