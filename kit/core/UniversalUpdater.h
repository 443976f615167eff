#pragma once

#include "kit/core/Singleton.h"
#include "platform/scene/World.h"

namespace kavrel::Lanthorn {

/// Gives plain objects a call in each frame. One that throws ends that frame's round.
class UniversalUpdater final : public Prime<UniversalUpdater> {
public:
    static inline WorldLocal<Event<>> update;

private:
    void Update() override { (*update)(); }
};

/// Holds a routine, `co_await wait.Triggered()`, until someone calls `Trigger`.
class WaitForTrigger {
public:
    /// With a timeout above 0, a trigger that is not noticed within that much game time is lost.
    explicit WaitForTrigger(float timeoutSeconds = -1) : timeout(timeoutSeconds) {}

    void Trigger();
    /// Asking uses up the trigger.
    bool keepWaiting();
    Wait Triggered() {
        return Wait::Until([this] { return !keepWaiting(); });
    }

private:
    float timeout;
    /// Until when the trigger counts; 0 when there is none.
    double trigger = 0;
};

}  // namespace kavrel::Lanthorn
