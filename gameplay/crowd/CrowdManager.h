#pragma once

#include "framework/core/Singleton.h"
#include "gameplay/pawns/Team.h"
#include "platform/scene/World.h"

namespace kavrel {

class Pawn;
class QSkinItem;
inline namespace NarvLib {
class SkinItem;
enum class NEGameState;
enum class SkinCategory;
}  // namespace NarvLib

/// Knows who is on which side, counts kills and escapes, and decides when the level is won or lost. It also
/// owns the pools of the equipped pawn skin.
class CrowdManager final : public Component {
public:
    /// In the order of joining. Survivors stay in theirs after they have boarded.
    using PawnSet = std::vector<Ref<Pawn>>;

    static void Describe(Type<CrowdManager>& type);

    /// After a defeat, and after a victory in which all escaped; not when the helicopter left without some.
    static inline Event<> OnGameEnd;
    /// Before the level's money is multiplied.
    Event<> OnPawnEscapedAllEvent;
    /// With the count so far.
    Event<int> OnPawnEscapedEvent;
    Event<> OnFirstPawnEscaped;

    /// The set itself, which changes whenever a pawn joins, dies or turns.
    const PawnSet& GetPawnsInTeam(Team team) const { return PawnSets[static_cast<size_t>(team)]; }
    int GetPawnCountInTeam(Team team) const { return static_cast<int>(GetPawnsInTeam(team).size()); }
    void AddPawnInTeam(Pawn& pawn);
    /// Counts a kill, or loses the level.
    void RemovePawnInTeam(Pawn& pawn);
    /// Takes it out of its set, and nothing more. False when it was not in it.
    bool Forget(Pawn& pawn);

    void OnPawnEnterHelipad();
    void OnPawnEscaped(Pawn& pawn);
    void OnEndReached();

    /// Of the skin whose pools exist, which follows the equipped one at each level's start.
    Ref<Pawn> GetPrefabForTeam(Team team) const;
    Ref<QSkinItem> GetCurrentSkin() const { return m_currentSkin; }

    void ComputeDifficulty();
    void AddGameStatus(bool victory);

    int TotalSurvivorInLevel = 0;
    int EscapedSurvivor = 0;
    int KilledZombie = 0;
    int ZombieSpawnRoomCount = 0;
    int LadderInLevel = 0;
    /// The one whose loss emptied the survivors' set.
    Ref<Pawn> LastSurvivor;
    /// From -1, after a run of defeats, to 1.
    float LevelDifficulty = 0;

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void OnSkinChanged(SkinCategory category, Ref<SkinItem> skin);
    void InitSkins();
    void ResetLastSkin();

    void OnLobby(NEGameState newState, NEGameState oldState);
    void OnLaunchGame();
    void OnVictory();
    void OnGameOver();
    void OnLevelUnload();
    void Reset();

    void LoseLastSurvivor(Pawn& pawn);
    void CountKill();
    void Win();
    void RecordOutcome(bool victory);
    void TriggerZombieAnim();
    void SpreadFire();

    std::array<PawnSet, kTeamCount> PawnSets;
    float m_timeUntilDeparture = 0;
    Vector3 m_lastSurvivorPos{};
    PawnSet m_escapedPawns;
    Ref<QSkinItem> m_lastSkin;
    Ref<QSkinItem> m_currentSkin;
    // Kept between frames only for their memory.
    std::vector<std::pair<Ref<Pawn>, Vector3>> m_burning;
    std::vector<std::pair<Ref<Pawn>, Vector3>> m_kindling;
};

inline CrowdManager& Crowd() { return *SingletonHelper::Get<CrowdManager>(); }

}  // namespace kavrel
