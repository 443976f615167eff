#pragma once

#include <optional>

#include "monetization/analytics/CustomAnalytics.h"

namespace kavrel {

/// Would report the first hundred sessions to the publisher's SDK. This edition leaves it unsubscribed.
class SessionEvents final : public ICustomAnalytic {
public:
    struct DesignEvent {
        std::string name;
        std::optional<float> value;

        bool operator==(const DesignEvent&) const = default;
    };

    // Each sends its design events, and gives them back.
    static std::vector<DesignEvent> OnSessionStarted(const CustomAnalytics::Payload& data);
    static std::vector<DesignEvent> OnSessionEnded(const CustomAnalytics::Payload& data);

    void RegisterTo(CustomAnalytics&) override {}

private:
    static std::vector<DesignEvent> Send(std::vector<DesignEvent> events);
    /// With the whole seconds since the last session mark.
    static std::optional<DesignEvent> Mark(const CustomAnalytics::Payload& data, std::string_view step);
};

}  // namespace kavrel
