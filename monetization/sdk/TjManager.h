/*
 * Forwards statistics events to the platform implementation that MonoSingleton sets up before
 * Instance() returns the manager, so these methods use mInterface without checking it.
 */
#pragma once

#include "monetization/sdk/MonoSingleton.h"

namespace kavrel::Omni {

/// The platform's statistics.
class TjManager final : public MonoSingleton<TjManager, TjBase> {
public:
    using Attributes = TjBase::Attributes;

    void TJCustomEvent(const std::string& eventId) { mInterface->TJCustomEvent(eventId); }
    void TJCustomEvent(const std::string& eventId, const Attributes& attributes) {
        mInterface->TJCustomEvent(eventId, attributes);
    }

    void StartLevel(const std::string& level) { mInterface->StartLevel(level); }
    void FinishLevel(const std::string& level, const std::string& score) {
        mInterface->FinishLevel(level, score);
    }
    void FailLevel(const std::string& level, const std::string& score) {
        mInterface->FailLevel(level, score);
    }

private:
    // Runs after the lookup by name and fills mInterface if it is still empty.
    void init() override;
};

}  // namespace kavrel::Omni
