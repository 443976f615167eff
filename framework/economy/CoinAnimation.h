#pragma once

#include "framework/economy/GItem.h"
#include "platform/scene/Routine.h"

namespace kavrel::inline NarvLib {

/// Game seconds from the start of `CoinAnimation` to its end.
inline constexpr float kCoinAnimationSeconds = 1.8f;

/// After a moment, pays the amount into the wallet in quick steps, so that the counter is seen to run.
Routine CoinAnimation(Ref<GCurrency> currency, float amount);

}  // namespace kavrel::inline NarvLib
