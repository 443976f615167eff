#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/DataEvent.h"

namespace kavrel {

/// Named signals, such as "LaunchGame", that show and hide views.
class UiEvents {
public:
    static void Send(std::string_view name) { OnSent()(name); }
    static Event<std::string_view>& OnSent();
};

/// In data, one name or a list of them.
struct UiEventNames {
    std::vector<std::string> names;

    static UiEventNames FromJson(const Json& json);
    Json ToJson() const;
    bool Contains(std::string_view name) const { return std::ranges::find(names, name) != names.end(); }
};

/// Joins UI events to data: runs its calls on hearing one, and can be bound to send one.
class UiEventListener final : public Component {
public:
    static void Describe(Type<UiEventListener>& type);

    DataEvent<> onHeard;

private:
    void Wake() override;

    UiEventNames m_events;
};

}  // namespace kavrel
