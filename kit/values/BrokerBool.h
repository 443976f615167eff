#pragma once

#include <variant>

#include "kit/values/ObservableValue.h"

namespace kavrel::Lanthorn {

/// A flag that is true while enough distinct holders have bought it.
class BrokerBool final : public ObservableValue<bool> {
public:
    /// A text, compared by content, or any object, compared by address.
    using Holder = std::variant<std::string, const void*>;

    explicit BrokerBool(int triggerCountRequirement = 1) : mustHaveAtLeast(triggerCountRequirement) {}

    void Buy(const Holder& holder) {
        if (std::ranges::count(held, holder) > 0) return;
        held.push_back(holder);
        if (std::ssize(held) == mustHaveAtLeast) ObservableValue::SetValue(true);
    }
    void Buy(const char* holder) { Buy(Holder(std::string(holder))); }

    void Sell(const Holder& holder) {
        if (std::erase(held, holder) > 0 && std::ssize(held) + 1 == mustHaveAtLeast)
            ObservableValue::SetValue(false);
    }
    void Sell(const char* holder) { Sell(Holder(std::string(holder))); }

    void Reset() {
        held.clear();
        ObservableValue::SetValue(false);
    }

    void SetValue(bool) override {
        throw std::logic_error("BrokerBool values cannot be set directly. Instead use Buy/Sell.");
    }

private:
    std::vector<Holder> held;
    int mustHaveAtLeast;
};

}  // namespace kavrel::Lanthorn
