#pragma once

#include "platform/scene/Component.h"

namespace kavrel {

inline namespace NarvLib {
class EnergyButton;
}

/// The game's part of the defeat screen: the exchange's skip button, the ads, and leaving on a tap.
class GameOverScreenTovin final : public Component {
public:
    static void Describe(Type<GameOverScreenTovin>& type);

    /// Goes back to the lobby with nothing paid. Counts once for each defeat.
    void OnClick();

private:
    void Wake() override;
    void Start() override;
    void OnShow();

    Ref<EnergyButton> energyButton;
    bool m_isWaitingForTap = false;
};

}  // namespace kavrel
