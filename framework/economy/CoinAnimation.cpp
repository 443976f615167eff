#include "framework/economy/CoinAnimation.h"

#include <map>

#include "framework/core/NGameplayCore.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace kavrel::inline NarvLib {

namespace {

WorldLocal<std::map<Ref<GCurrency>, double>> onTheWay;

/// Lands whatever of its amount the routine has not, however the routine ends.
class Landing {
public:
    Landing(Ref<GCurrency> currency, double amount) : m_currency(currency), m_left(amount) {}
    Landing(const Landing&) = delete;
    Landing& operator=(const Landing&) = delete;
    ~Landing() {
        try {
            CoinsOnTheWay::Land(m_currency, m_left);
        } catch (const std::exception& failure) {
            Log::Error("The coins still on their way could not land: {}", failure.what());
        }
    }

    void Land(double amount) {
        m_left -= amount;
        CoinsOnTheWay::Land(m_currency, amount);
    }
    double Left() const { return m_left; }

private:
    Ref<GCurrency> m_currency;
    double m_left;
};

}  // namespace

double CoinsOnTheWay::Of(Ref<GCurrency> currency) {
    const auto found = onTheWay->find(currency);
    return found == onTheWay->end() ? 0 : found->second;
}

double CoinsOnTheWay::Pay(Ref<GCurrency> currency, float amount) {
    GInventory& inventory = PlayerInventory();
    const double before = inventory.GetMoney(currency);
    // Hidden first, so that the counters hear of the new amount without it.
    double& hidden = (*onTheWay)[currency];
    hidden += amount;
    inventory.AddMoney(currency, amount);
    // The wallet rounds the sum, and refuses what is not a payment: what hides is what it gained.
    const double paid = inventory.GetMoney(currency) - before;
    hidden += paid - amount;
    OnShownChanged(currency);
    return paid;
}

void CoinsOnTheWay::Land(Ref<GCurrency> currency, double amount) {
    const auto found = onTheWay->find(currency);
    if (found == onTheWay->end() || amount <= 0) return;
    // Two runs of steps at once may leave a trace of rounding.
    constexpr double kNothing = 1e-6;
    found->second -= std::min(amount, found->second);
    if (found->second <= kNothing) onTheWay->erase(found);
    OnShownChanged(currency);
}

Routine ShowCoinsLanding(Ref<GCurrency> currency, double amount, float delay) {
    constexpr int kSteps = 20;
    constexpr double kFirstLanding = 0.8;
    constexpr double kStepSeconds = 0.05;

    Landing landing(currency, amount);
    if (delay > 0) co_await Wait::Seconds(delay);
    // Steps are timed from the start, or a slow frame rate would leave some unshown when the next screen
    // comes.
    const double start = Time::Now();
    for (int step = 0; step < kSteps; ++step) {
        while (Time::Now() < start + kFirstLanding + step * kStepSeconds) co_await Wait::NextFrame();
        landing.Land(step + 1 < kSteps ? amount / kSteps : landing.Left());
    }
}

Routine CoinAnimation(Ref<GCurrency> currency, float amount) {
    return ShowCoinsLanding(currency, CoinsOnTheWay::Pay(currency, amount));
}

}  // namespace kavrel::inline NarvLib
