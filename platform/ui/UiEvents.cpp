/*
 * Passes named signals through one event that senders and listeners share, and lets listeners pick
 * names from data.
 */
#include "platform/ui/UiEvents.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace kavrel {

Event<std::string_view>& UiEvents::OnSent() {
    static WorldLocal<Event<std::string_view>> event;
    return *event;
}

UiEventNames UiEventNames::FromJson(const Json& json) {
    // A lone "Go" becomes a list of one; `ToJson` writes a list in either case.
    return {json.IsString() ? std::vector{json.AsString()}
                            : kavrel::FromJson<std::vector<std::string>>(json)};
}

Json UiEventNames::ToJson() const { return kavrel::ToJson(names); }

void UiEventListener::Describe(Type<UiEventListener>& type) {
    type.Field("events", &UiEventListener::m_events)
        .Field("onHeard", &UiEventListener::onHeard)
        .Method<std::string>("Send", [](UiEventListener&, const std::string& name) { UiEvents::Send(name); });
}

void UiEventListener::Wake() {
    UiEvents::OnSent().Add(this, [this](std::string_view name) {
        // The subscription outlasts disabling, so activity is checked at each signal.
        if (IsActiveAndEnabled() && m_events.Contains(name)) onHeard();
    });
}

}  // namespace kavrel
