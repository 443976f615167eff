#pragma once

#include "framework/economy/GItem.h"
#include "platform/scene/Routine.h"

namespace kavrel::inline NarvLib {

/// Game seconds from the start of `CoinAnimation` to its end.
inline constexpr float kCoinAnimationSeconds = 1.8f;

/// Coins that are in the wallet already but that its counters do not show yet: the flying coins and the
/// counting show a reward that was stored when it was decided, so a quit or a kill at any frame keeps it.
class CoinsOnTheWay {
public:
    /// Raised whenever what the counters of a currency should show changes apart from the wallet.
    static inline Event<Ref<GCurrency>> OnShownChanged;

    /// What the counters of that currency leave out of the wallet's amount.
    static double Of(Ref<GCurrency> currency);
    /// Adds the amount to the wallet at once, and keeps it from the counters until it lands. Gives what the
    /// wallet gained, which rounds.
    static double Pay(Ref<GCurrency> currency, float amount);
    /// Lets that much of what is on the way reach the counters; never more than there is.
    static void Land(Ref<GCurrency> currency, double amount);
};

/// Pays the amount into the wallet at once, in the call. After a moment the counters run up to it in quick
/// steps; a routine stopped early lets the rest land at once.
Routine CoinAnimation(Ref<GCurrency> currency, float amount);
/// Runs the counters up by an amount that `CoinsOnTheWay::Pay` has already put in the wallet, starting after
/// that many game seconds.
Routine ShowCoinsLanding(Ref<GCurrency> currency, double amount, float delay = 0);

}  // namespace kavrel::inline NarvLib
