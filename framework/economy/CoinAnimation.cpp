#include "framework/economy/CoinAnimation.h"

#include "framework/core/NGameplayCore.h"
#include "platform/scene/Time.h"

namespace kavrel::inline NarvLib {

Routine CoinAnimation(Ref<GCurrency> currency, float amount) {
    constexpr int kSteps = 20;
    constexpr double kFirstPayment = 0.8;
    constexpr double kStepSeconds = 0.05;

    // Steps are timed from the start, or a slow frame rate would leave some unpaid when the next screen
    // comes.
    const double start = Time::Now();
    double owed = amount;
    for (int step = 0; step < kSteps; ++step) {
        while (Time::Now() < start + kFirstPayment + step * kStepSeconds) co_await Wait::NextFrame();
        // The wallet rounds each addition, so the last one makes up what it really lacks.
        GInventory& inventory = PlayerInventory();
        const double before = inventory.GetMoney(currency);
        inventory.AddMoney(currency, step + 1 < kSteps ? amount / kSteps : static_cast<float>(owed));
        owed -= inventory.GetMoney(currency) - before;
    }
}

}  // namespace kavrel::inline NarvLib
