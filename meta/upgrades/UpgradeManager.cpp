/*
 * Keeps the levels and prices of the upgrades and pays out offline income. Start pays what was
 * earned since the last session and then shows it, while the buttons call the price and upgrade
 * methods. Prices are worked out from the current level on each call, so there is no stored price
 * to keep in step.
 */
#include "meta/upgrades/UpgradeManager.h"

#include "framework/economy/CoinAnimation.h"
#include "framework/time/ComponentExt.h"
#include "gameplay/spawning/Parachute.h"
#include "gameplay/spawning/SpawnZone.h"
#include "meta/settings/GameSettings.h"
#include "meta/upgrades/UpgradeButtons.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr double kMinutesBeforeIncome = 60;
constexpr float kSecondsBeforeIncomeShows = 1;

// Rounds down after every step, so the result can fall below a single power. From 100 at 1.5 the
// prices run 100, 150, 225, 337, 505, where rounding once at level 4 would give 506. Level 0 costs
// the base price.
int PriceAt(int level, int basePrice, float multiplier) {
    int price = basePrice;
    for (int bought = 0; bought < level; ++bought) price = FloorToInt(multiplier * static_cast<float>(price));
    return price;
}

}  // namespace

void UpgradeManager::Describe(Type<UpgradeManager>& type) {
    type.Field("m_dollarFX", &UpgradeManager::m_dollarFX)
        .Field("UpgradeButtons", &UpgradeManager::UpgradeButtons);
}

float UpgradeManager::GetOfflineEarningAmount(DateTime now) {
    const double minutes = (now - MainSaveData().LastSessionDate).TotalMinutes();
    // Exactly 60 minutes earn nothing, but 61 earn for all 61. A clock set back gives negative
    // minutes and also ends here.
    if (minutes <= kMinutesBeforeIncome) return 0;
    const float perMinute = Dosage::DollarPerMinutePassiveIncomeBase +
                            Dosage::DollarPerMinutePassiveIncomeAdditional *
                                static_cast<float>(MainSaveData().PassiveIncomeUpgradeLevel);
    // Time beyond the cap earns nothing more. At 2 coins a minute and a cap of 120 minutes, 90
    // minutes bring 180 coins and 500 bring 240.
    return static_cast<float>(std::min<double>(Dosage::PassiveIncomeUpgradeMaxMinutes, minutes)) * perMinute;
}

void UpgradeManager::UpgradeCitizen(int n) {
    // Counted before the house is looked up, so the upgrade holds even when there is no house to
    // land on. One parachute is created, whatever n is.
    CitizenNumberLevel() += n;
    const Ref<SpawnZone> house = SpawnZone::DefaultSpawn;
    if (!house) return;
    const Placement place{.position = house->Owner().Position(), .rotation = kNoRotation};
    Instantiate(SingletonHelper::Get<GameSettings>()->ParachutePrefab, place)->TargetSpawnZone = house;
}

int UpgradeManager::GetCitizenUpgradePrice() const {
    return PriceAt(CitizenNumberLevel(), Dosage::CitizenUpgradeBasePrice,
                   Dosage::CitizenUpgradePriceMultiplier);
}

int UpgradeManager::GetPassiveIncomeUpgradePrice() const {
    return PriceAt(PassiveIncomeLevel(), Dosage::PassiveIncomeUpgradeBasePrice,
                   Dosage::PassiveIncomeUpgradePriceMultiplier);
}

int UpgradeManager::GetWeaponUpgradePrice() const {
    return PriceAt(WeaponUpgradeLevel(), Dosage::WeaponUpgradeBasePrice,
                   Dosage::WeaponUpgradePriceMultiplier);
}

// The income is in the wallet from the start, so that a pause or a quit in the next moments, which stores
// the new session's date, cannot store it without the income; its coins are shown a second later.
void UpgradeManager::Start() {
    const float amount = GetOfflineEarningAmount(Calendar::Now());
    if (amount <= 0) return;
    const Ref<GCurrency> currency = SingletonHelper::Get<GameSettings>()->ZombieCurrency;
    // Pay runs while the arguments are evaluated, before the routine starts; only the showing
    // waits. The effect below uses the same delay to appear with the coins.
    StartRoutine(ShowCoinsLanding(currency, CoinsOnTheWay::Pay(currency, amount), kSecondsBeforeIncomeShows));
    ComponentExt::InvokeAfter(this, kSecondsBeforeIncomeShows, [this] { m_dollarFX->Play(); });
}

}  // namespace kavrel
