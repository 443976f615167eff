#include "kit/core/UniversalUpdater.h"

#include "platform/scene/Time.h"

namespace kavrel::Lanthorn {

void WaitForTrigger::Trigger() { trigger = timeout > 0 ? Time::Now() + timeout : kInfinity; }

bool WaitForTrigger::keepWaiting() { return trigger <= 0 || std::exchange(trigger, 0) < Time::Now(); }

}  // namespace kavrel::Lanthorn
