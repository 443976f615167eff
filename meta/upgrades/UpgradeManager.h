#pragma once

#include "framework/save/SaveManager.h"

namespace kavrel {

class ParticleSystem;
class UpgradeButtonAbstract;

/// The lobby's three upgrades, whose levels are in the save record, and the income earned while away.
class UpgradeManager final : public Component {
public:
    static void Describe(Type<UpgradeManager>& type);
    /// For the time since the last save. An hour or less earns nothing.
    static float GetOfflineEarningAmount(DateTime now);

    int FreeIndex = -1;
    std::vector<Ref<UpgradeButtonAbstract>> UpgradeButtons;

    int& CitizenNumberLevel() const { return MainSaveData().CitizenNumberUpgradeLevel; }
    int& PassiveIncomeLevel() const { return MainSaveData().PassiveIncomeUpgradeLevel; }
    int& WeaponUpgradeLevel() const { return MainSaveData().WeaponUpgradeLevel; }

    /// Also drops a new citizen onto the level's first house.
    void UpgradeCitizen(int n);
    void UpgradePassiveIncome(int n) { PassiveIncomeLevel() += n; }
    void UpgradeWeapon(int n) { WeaponUpgradeLevel() += n; }

    /// Of the next level.
    int GetCitizenUpgradePrice() const;
    int GetPassiveIncomeUpgradePrice() const;
    int GetWeaponUpgradePrice() const;

private:
    void Wake() override { SingletonHelper::InitSingleton<UpgradeManager>(this); }
    void Start() override;

    Ref<ParticleSystem> m_dollarFX;
};

}  // namespace kavrel
