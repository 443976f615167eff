#pragma once

#include "framework/economy/GItem.h"
#include "platform/phone/Haptics.h"

namespace kavrel {
class ParticleSystem;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// Marks the collider beside it as the player's, which picks up coins.
class PlayerTag final : public Component {};

/// A coin to pick up in a level. Coins taken in quick succession sound a rising scale.
class Coin final : public Component {
public:
    static void Describe(Type<Coin>& type);

    /// Ends the combo.
    static void Reset();

    void OnTriggerEnter(Collider& other) override;
    void OnUnspawn();

private:
    void Start() override;
    void Update() override;
    void PlayComboNote() const;

    Ref<ParticleSystem> m_coinFX;
    HapticType m_hapticType = HapticType::LightImpact;
    Ref<GCurrency> m_currency;
    std::string m_coinSound;
    bool m_isUnspawning = false;
};

}  // namespace kavrel::inline NarvLib
