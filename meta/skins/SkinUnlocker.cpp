/*
 * Tracks progress towards the next pawn skin in the save data and plays the skin previews. Each
 * victory raises a counter, which is measured against the wins needed for the number of skins
 * already held. TryToGoOnNextSkin resets the counter and moves the saved index on, but leaves
 * handing over the skin to its caller.
 */
#include "meta/skins/SkinUnlocker.h"

#include "framework/core/NGameplayCore.h"
#include "framework/save/SaveManager.h"
#include "framework/states/NGameManager.h"
#include "meta/settings/QSkinItem.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

const QSkinList& Skins() { return SingletonHelper::Get<SkinUnlockerSettings>()->SkinsToUnlock; }
bool IsHeld(Ref<QSkinItem> skin) { return PlayerInventory().HasItem(skin); }

}  // namespace

void SkinUnlockerSettings::Describe(Type<SkinUnlockerSettings>& type) {
    type.Field("SkinsToUnlock", &SkinUnlockerSettings::SkinsToUnlock);
}

void SkinUnlocker::Wake() {
    SingletonHelper::InitSingleton<SkinUnlocker>(this);
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(
        NEGameState::VICTORY, {this, [] { ++MainSaveData().GameWonSinceLastSkin; }});
}

Ref<QSkinItem> SkinUnlocker::GetCurrentSkinToUnlock() const {
    // The remainder keeps a saved index usable if the list has become shorter: 12 with 10 skins
    // gives skin 2. The list must not be empty.
    return Skins()[static_cast<size_t>(MainSaveData().NextSkinToUnlock) % Skins().size()];
}

int SkinUnlocker::GetUnlockedItemAmount() const {
    return static_cast<int>(std::ranges::count_if(Skins(), IsHeld));
}

int SkinUnlocker::GetGameNeeded() const {
    const std::vector<int> wins = Dosage::SkinUnlockGameNeeded.GetValues();
    // Skins past the end of the list cost as much as its last entry: with 3, 5 and 8, holding none
    // needs 3 wins and holding four needs 8.
    return wins[std::min<size_t>(GetUnlockedItemAmount(), wins.size() - 1)];
}

float SkinUnlocker::GetUnlockPercent() const {
    return static_cast<float>(MainSaveData().GameWonSinceLastSkin) / static_cast<float>(GetGameNeeded());
}

int SkinUnlocker::GetRemainingGamesNeeded() const {
    return GetGameNeeded() - MainSaveData().GameWonSinceLastSkin;
}

// An empty reference excludes no skin from the search.
bool SkinUnlocker::CanUnlockSkin() const { return GetFirstNonUnlockedSkin({}) >= 0 && Dosage::EnableSkins; }

// The caller must fetch the current skin beforehand, because the index moves here. Surplus wins
// are dropped, not carried over.
bool SkinUnlocker::TryToGoOnNextSkin() {
    if (GetUnlockPercent() < 1) return false;
    MainSaveData().GameWonSinceLastSkin = 0;
    // The earned skin is not held yet, so it is passed along to be skipped; otherwise the search
    // could return it again.
    if (const int next = GetFirstNonUnlockedSkin(GetCurrentSkinToUnlock()); next >= 0)
        MainSaveData().NextSkinToUnlock = next;
    return true;
}

int SkinUnlocker::GetFirstNonUnlockedSkin(Ref<QSkinItem> currentSkinToUnlock) const {
    auto found = std::ranges::find_if(
        Skins(), [&](Ref<QSkinItem> skin) { return !IsHeld(skin) && skin != currentSkinToUnlock; });
    // Reached when no other skin is left. If only the excluded one is not held, its index is
    // returned.
    if (found == Skins().end()) found = std::ranges::find_if_not(Skins(), IsHeld);
    return found == Skins().end() ? -1 : static_cast<int>(found - Skins().begin());
}

void QSkinPreview::Describe(Type<QSkinPreview>& type) { type.Field("clip", &QSkinPreview::clip); }

void QSkinPreview::OnEnable() {
    // Counts in clip lengths: a 0.02 second frame of a 2 second clip adds 0.01.
    m_passes += Time::Delta() / clip->Length();
    m_poser.Bind(*clip, Owner());
    m_poser.Apply({{clip.Get(), clip->SecondsAt(m_passes)}});
}

}  // namespace kavrel
