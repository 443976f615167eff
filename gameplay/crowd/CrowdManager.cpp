/*
 * Decides how a level ends from the pawns that die and escape, and prepares each launch. Pawns are
 * kept in one set per team: losing the last survivor sets GAMEOVER, while the last escape or a
 * spent countdown goes through Win to VICTORY. The handlers of those two states record the
 * outcome, from which ComputeDifficulty works at a later launch. InitSkins builds the pools from
 * the equipped skin, at wake and at launch, and Reset empties the sets when a level unloads.
 */
#include "gameplay/crowd/CrowdManager.h"

#include "framework/effects/SlowmoManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/pools/MasterPool.h"
#include "framework/save/SaveManager.h"
#include "framework/states/NGameManager.h"
#include "framework/time/ComponentExt.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/Difficulty.h"
#include "gameplay/guns/InputController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/HalfCorpse.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/spawning/SpawnZone.h"
#include "meta/audio/AudioMrg.h"
#include "meta/settings/GameSettings.h"
#include "meta/settings/QSkinItem.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr int kSurvivorPoolSize = 30;
constexpr int kZombiePoolSize = 520;
constexpr int kHalfPoolSize = 30;
constexpr float kFireReach = 0.5f;

LevelManager& Levels() { return *SingletonHelper::Get<LevelManager>(); }
SlowmoManager& Slowmo() { return *SingletonHelper::Get<SlowmoManager>(); }
Ref<SkinItem> EquippedPawnSkin() {
    return MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::PAWN_SKIN);
}
// The setting counts levels from 1 and the index from 0: with a start level of 5, index 4 is the
// first balanced one.
bool IsBalancedLevel() { return Dosage::AutoBalanceStartLevel <= LevelIndex() + 1; }

// The prefab wears the team while its copies are made, so that they carry it, and gets its
// authored team back afterwards. Each copy remembers its prefab, because Reset needs that to find
// the right pool.
void RegisterPawns(Ref<Pawn> prefab, Team team, int count) {
    const Team authored = prefab->GetTeam();
    prefab->SetTeam(team);
    MasterPool::RegisterObject(prefab, false, count);
    for (const Ref<Pawn> copy : MasterPool::GetAllObjectsInPool(prefab)) copy->OriginalPrefab = prefab;
    prefab->SetTeam(authored);
}

void RegisterPools(const QSkinItem& skin) {
    // A prefab that serves both teams gets one pool large enough for both, 30 + 520 = 550 copies,
    // instead of being registered twice.
    const bool shared = skin.SurvivorPrefab == skin.ZombiePrefab;
    RegisterPawns(skin.SurvivorPrefab, Team::SURVIVOR, kSurvivorPoolSize + (shared ? kZombiePoolSize : 0));
    if (!shared) RegisterPawns(skin.ZombiePrefab, Team::ZOMBIE, kZombiePoolSize);
    MasterPool::RegisterObject(skin.TopPrefab, false, kHalfPoolSize);
    MasterPool::RegisterObject(skin.BottomPrefab, false, kHalfPoolSize);
}

void DestroyPools(const QSkinItem& skin) {
    for (const Ref<Pawn> prefab : {skin.SurvivorPrefab, skin.ZombiePrefab}) MasterPool::DestroyPool(prefab);
    for (const Ref<HalfCorpse> prefab : {skin.TopPrefab, skin.BottomPrefab}) MasterPool::DestroyPool(prefab);
}

}  // namespace

void CrowdManager::Describe(Type<CrowdManager>& type) {
    type.Field("TotalSurvivorInLevel", &CrowdManager::TotalSurvivorInLevel)
        .Field("EscapedSurvivor", &CrowdManager::EscapedSurvivor)
        .Field("KilledZombie", &CrowdManager::KilledZombie)
        .Field("ZombieSpawnRoomCount", &CrowdManager::ZombieSpawnRoomCount)
        .Field("LadderInLevel", &CrowdManager::LadderInLevel)
        .Field("LevelDifficulty", &CrowdManager::LevelDifficulty);
}

void CrowdManager::Wake() {
    SingletonHelper::InitSingleton<CrowdManager>(this);
    InitSkins();
    if (!Dosage::EnableBonusLevel) Levels().BannedTags.emplace_back(Level::kBonusTag);
    if (!Dosage::EnableBossLevel) Levels().BannedTags.emplace_back(Level::kBossTag);
    Levels().OnLevelUnload.Add(this, &CrowdManager::OnLevelUnload);

    NGameManager& game = *SingletonHelper::Get<NGameManager>();
    game.RegisterOnEnterState(NEGameState::GAMEOVER, {this, &CrowdManager::OnGameOver});
    game.RegisterOnEnterState(NEGameState::VICTORY, {this, &CrowdManager::OnVictory});
    game.RegisterOnEnterState(NEGameState::INGAME, {this, &CrowdManager::OnLaunchGame});
    game.RegisterOnEnterState(NEGameState::LOBBY, {this, &CrowdManager::OnLobby});

    SaveDataMainV1& save = MainSaveData();
    // -1 marks a save that has no level noted yet. The first wake with skins enabled fills it in,
    // and later ones leave it alone.
    if (save.LevelIndexAtV1_9 == -1 && Dosage::EnableSkins) save.LevelIndexAtV1_9 = save.Level;
    save.EquippedSkin.OnSkinChanged.Add(this, &CrowdManager::OnSkinChanged);
}

// Passes the skin that was equipped before Wake subscribed through the same handler as later
// changes.
void CrowdManager::Start() { OnSkinChanged(SkinCategory::PAWN_SKIN, EquippedPawnSkin()); }

// Only notes the choice. The pools stay as they are until the next InitSkins, so pawns already in
// play keep the pools they came from. Other categories, and skins that are not a QSkinItem, are
// ignored.
void CrowdManager::OnSkinChanged(SkinCategory category, Ref<SkinItem> skin) {
    if (category == SkinCategory::PAWN_SKIN && skin.As<QSkinItem>()) m_currentSkin = skin.As<QSkinItem>();
}

void CrowdManager::InitSkins() {
    const Ref<QSkinItem> skin = EquippedPawnSkin().As<QSkinItem>();
    // m_lastSkin is the skin whose pools exist, so an unchanged skin costs nothing, and without a
    // usable skin the old pools remain.
    if (!skin || skin == m_lastSkin) return;
    if (m_lastSkin) DestroyPools(*m_lastSkin);
    m_lastSkin = m_currentSkin = skin;
    RegisterPools(*skin);
}

// A filled LastEquippedSkin means that another skin is worn for the time being. Clearing it after
// the swap makes further calls do nothing.
void CrowdManager::ResetLastSkin() {
    SaveDataMainV1& save = MainSaveData();
    if (!save.LastEquippedSkin) return;
    save.EquippedSkin.EquipSkin(SkinCategory::PAWN_SKIN, save.LastEquippedSkin);
    save.LastEquippedSkin = {};
}

// Answers from the skin that has pools, not from the one chosen last. InitSkins must have found a
// skin before this is called.
Ref<Pawn> CrowdManager::GetPrefabForTeam(Team team) const { return m_lastSkin->GetPrefabForTeam(team); }

void CrowdManager::AddPawnInTeam(Pawn& pawn) {
    PawnSet& set = PawnSets[static_cast<size_t>(pawn.GetTeam())];
    // A pawn entered twice would pull the camera's centre towards itself and be notified twice at
    // the end.
    if (std::ranges::count(set, Ref(pawn)) == 0) set.emplace_back(pawn);
}

// Looks only in the set of the pawn's present team, so a pawn has to be removed before its team
// changes.
bool CrowdManager::Forget(Pawn& pawn) {
    return std::erase(PawnSets[static_cast<size_t>(pawn.GetTeam())], Ref(pawn)) > 0;
}

void CrowdManager::RemovePawnInTeam(Pawn& pawn) {
    // Comes first, so that the test for an empty set no longer sees this pawn.
    Forget(pawn);
    if (pawn.GetTeam() == Team::SURVIVOR && GetPawnsInTeam(Team::SURVIVOR).empty()) LoseLastSurvivor(pawn);
    if (pawn.GetTeam() == Team::ZOMBIE && !CameraRig().IsEndGameCameraActive) CountKill();
}

void CrowdManager::LoseLastSurvivor(Pawn& pawn) {
    LastSurvivor = pawn;
    // Noted before the state changes, because OnGameOver points the camera at this position. It is
    // noted outside INGAME too.
    m_lastSurvivorPos = pawn.Owner().Position();
    if (GameState() != NEGameState::INGAME) return;
    Slowmo().ConstantDecaySlowMo(0.3f);
    SingletonHelper::Get<NGameManager>()->SetState(NEGameState::GAMEOVER);
    AudioMrg::instance->StopBgm();
    AudioMrg::instance->PlaySound(AudioClipPath::fail, false);
    OnGameEnd();
}

void CrowdManager::CountKill() {
    CameraController& rig = CameraRig();
    // The increment has to stay first in the chain, or a condition that fails before it would keep
    // the kill from being counted.
    const bool endsShootingLesson = ++KilledZombie == 1 && Dosage::FTUESlowTimeToShoot &&
                                    !rig.HasArrivedToEndPoint && LevelIndex() == 0 &&
                                    Slowmo().HasConstantSlowMo();
    if (!endsShootingLesson) return;
    Slowmo().ConstantDecaySlowMo(0.8f);
    rig.StopLookAt();
    rig.SetFOVMultiplier(1, 2);
}

// Only refills the time; Update does not run it down until somebody has escaped.
void CrowdManager::OnPawnEnterHelipad() { m_timeUntilDeparture = Dosage::TimeUntilHelicopterDeparture; }

void CrowdManager::OnPawnEscaped(Pawn& pawn) {
    m_escapedPawns.emplace_back(pawn);
    // Tested before the count goes up below, so it holds for one pawn per level.
    if (EscapedSurvivor == 0) OnFirstPawnEscaped();
    OnPawnEscapedEvent(++EscapedSurvivor);
    m_timeUntilDeparture = Dosage::TimeUntilHelicopterDeparture;
    // With 3 survivors the third escape wins at once. If the third dies after two have escaped, no
    // further escape brings the flow here, and the countdown in Update ends the level instead.
    if (EscapedSurvivor < GetPawnCountInTeam(Team::SURVIVOR) || GameState() != NEGameState::INGAME) return;
    OnPawnEscapedAllEvent();
    Win();
    OnGameEnd();
}

void CrowdManager::Win() {
    // With 0.1 per citizen, 5 escaped survivors give a factor of 1.5.
    const float multiplier = 1 + Dosage::MultiplierPerCitizen * static_cast<float>(EscapedSurvivor);
    Levels().MultiplyLevelCurrency(SingletonHelper::Get<GameSettings>()->ZombieCurrency, multiplier);
    SingletonHelper::Get<NGameManager>()->SetState(NEGameState::VICTORY);
}

void CrowdManager::OnEndReached() {
    for (const Ref<Pawn> zombie : GetPawnsInTeam(Team::ZOMBIE)) zombie->OnEndGameNotified();
}

void CrowdManager::Update() {
    if (GameState() != NEGameState::INGAME) return;
    if (EscapedSurvivor > 0) {
        // Time is up: the level is won with those who have escaped, even if others are still on
        // their way.
        if (m_timeUntilDeparture <= 0) return Win();
        m_timeUntilDeparture -= Time::Delta();
    }
    if (SingletonHelper::Get<InputController>()->BulletType == BulletType::FIRE) SpreadFire();
}

// Works on lists made first: a zombie that the fire kills leaves the set.
void CrowdManager::SpreadFire() {
    // The duration grows with the fire a zombie takes, and beyond the hold limit it takes no more
    // from its neighbours.
    const auto canCatch = [](const Pawn& pawn) {
        return pawn.EffectDuration() <= Dosage::FireHoldDuration && !pawn.InRagdoll();
    };
    m_burning.clear();
    m_kindling.clear();
    for (const Ref<Pawn> zombie : GetPawnsInTeam(Team::ZOMBIE)) {
        const bool spreads = zombie->GetEffectType() == EffectType::FIRE &&
                             zombie->LastEffectDuration() > 0 &&
                             zombie->EffectDuration() > Dosage::FireRepartitionDelay;
        // The position is copied, so the pass below compares where the zombies stood when the
        // lists were made.
        if (spreads) m_burning.emplace_back(zombie, zombie->Owner().Position());
        if (canCatch(*zombie)) m_kindling.emplace_back(zombie, zombie->Owner().Position());
    }
    for (const auto& [source, flame] : m_burning) {
        for (const auto& [neighbour, position] : m_kindling) {
            // Compares squares to spare a root: 0.4 apart gives 0.16, under 0.25, and catches; 0.6
            // gives 0.36 and does not. canCatch is asked again because an earlier flame in this
            // pass may have changed the neighbour.
            if (SqrLength(position - flame) >= kFireReach * kFireReach || !canCatch(*neighbour)) continue;
            // Scaled by the time scale, so at a tenth of normal speed a frame passes on a tenth of
            // the fire.
            neighbour->ApplyFire(Time::Scale() * Dosage::FireRepartitionForce);
        }
    }
}

void CrowdManager::OnLobby(NEGameState, NEGameState oldState) {
    // Coming from loading, the skin goes back at once. Otherwise the decision waits a frame, so
    // that a request for an alternative level made in the meantime still counts and keeps the skin
    // on.
    if (oldState == NEGameState::LOADING) return ResetLastSkin();
    ComponentExt::InvokeNextFrame(this, [this] {
        if (!Levels().ShouldLoadAlternativeLevel) ResetLastSkin();
    });
}

void CrowdManager::OnLaunchGame() {
    KilledZombie = 0;
    // This is where a skin changed since the last launch gets its pools.
    InitSkins();
    ComputeDifficulty();
    // By then the houses have sized their crowds.
    ComponentExt::InvokeEndOfFrame(this, [this] {
        const Ref<SpawnZone> house = SpawnZone::DefaultSpawn;
        // With 4 stuck survivors and a default house of 6, the total is 10; without a house it is
        // 4.
        TotalSurvivorInLevel = GetPawnCountInTeam(Team::STUCK_SURVIVOR) + (house ? house->PawnNumber() : 0);
    });
}

// The two rewards are independent, so a level with both tags earns both.
void CrowdManager::OnVictory() {
    if (LevelHasTag(Level::kBossTag))
        Levels().AddZombieMoney(static_cast<float>(Dosage::MoneyEarnedByBossLevel.GetValue()));
    if (LevelHasTag(Level::kBonusTag))
        Levels().AddZombieMoney(static_cast<float>(Dosage::MoneyEarnedByBonusLevel.GetValue()));
    RecordOutcome(true);
}

void CrowdManager::OnGameOver() {
    Slowmo().SlowMo({.TimeScale = 0.2f, .Attack = 0.2f, .Sustain = 0.8f, .Decay = 0.3f, .Priority = 300});
    // Aims at the stored point and not at the pawn, so the view does not depend on what becomes of
    // the pawn.
    CameraRig().SetLookAt(m_lastSurvivorPos);
    CameraRig().SetFOVMultiplier(0.5f, 1);
    ComponentExt::InvokeNextFrame(this, {this, &CrowdManager::TriggerZombieAnim});
    RecordOutcome(false);
}

void CrowdManager::TriggerZombieAnim() {
    for (const Ref<Pawn> zombie : GetPawnsInTeam(Team::ZOMBIE))
        zombie->OnZombieGameOver(zombie == LastSurvivor);
}

void CrowdManager::RecordOutcome(bool victory) {
    if (IsBalancedLevel()) AddGameStatus(victory);
}

// Keeps a sliding window, oldest result first: with an amount of 3, a loss turns win, loss, win
// into loss, win, loss. With an amount of 0, each call drops one old result and adds none.
void CrowdManager::AddGameStatus(bool victory) {
    std::vector<uint8_t>& history = MainSaveData().GameStatusHistory;
    if (!history.empty() && std::ssize(history) >= Dosage::AutoBalanceGameAmount)
        history.erase(history.begin());
    if (Dosage::AutoBalanceGameAmount > 0) history.push_back(victory);
}

void CrowdManager::ComputeDifficulty() {
    // 0 is the neutral value, which stays when balancing is off or the level comes before the
    // first balanced one.
    LevelDifficulty = 0;
    if (!Dosage::EnableAutoBalance) return;
    // The simulation goes first and ignores both the history and the start level; its value is
    // held between -1 and 1.
    if (Dosage::EnableAutoBalanceSimulation) {
        LevelDifficulty = Clamp<float>(Dosage::AutoBalanceSimulationValue, -1, 1);
    } else if (IsBalancedLevel()) {
        LevelDifficulty =
            DifficultyAfter(MainSaveData().GameStatusHistory, Dosage::AutoBalanceMinGameBeforeMaxDifficulty,
                            Dosage::AutoBalanceSeriesFactor);
    }
}

void CrowdManager::OnLevelUnload() {
    ZombieSpawnRoomCount = LadderInLevel = 0;
    Reset();
}

void CrowdManager::Reset() {
    LastSurvivor = {};
    m_lastSurvivorPos = kZero;
    // Cleared directly and not through RemovePawnInTeam, which would count kills and could declare
    // the game lost.
    for (PawnSet& set : PawnSets) set.clear();
    EscapedSurvivor = 0;
    m_timeUntilDeparture = 0;
    // The list is moved out first, so the member is already empty while the passengers are
    // handled.
    for (const Ref<Pawn> passenger : std::exchange(m_escapedPawns, {})) {
        if (!passenger) continue;
        // Detached first, or a pooled pawn would go back still tied to whatever carried it.
        passenger->Owner().SetParent({});
        // The name decides: a leading underscore sends the pawn back to the pool of its
        // OriginalPrefab, and any other pawn is destroyed.
        if (passenger->Name().starts_with('_')) {
            MasterPool::ReturnObject(passenger->OriginalPrefab, passenger);
        } else {
            Destroy(passenger->Owner());
        }
    }
}

}  // namespace kavrel
