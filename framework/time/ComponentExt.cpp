/*
 * Runs a callback once after a wait, as a coroutine of the given component; the functions differ
 * only in the wait they hand to CallAfter().
 */
#include "framework/time/ComponentExt.h"

namespace kavrel::inline NarvLib {

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame. References would
// dangle, as the caller returns before the wait ends.
Routine CallAfter(Wait wait, Delegate<> onEnd) {
    co_await wait;
    onEnd();
}

}  // namespace

RoutineHandle ComponentExt::InvokeAfter(Ref<Component> component, float time, Delegate<> onEnd) {
    return component->StartRoutine(CallAfter(Wait::Seconds(time), std::move(onEnd)));
}

RoutineHandle ComponentExt::InvokeAfterRealtime(Ref<Component> component, float time, Delegate<> onEnd) {
    return component->StartRoutine(CallAfter(Wait::RealSeconds(time), std::move(onEnd)));
}

RoutineHandle ComponentExt::InvokeNextFrame(Ref<Component> component, Delegate<> onEnd) {
    return component->StartRoutine(CallAfter(Wait::NextFrame(), std::move(onEnd)));
}

RoutineHandle ComponentExt::InvokeEndOfFrame(Ref<Component> component, Delegate<> onEnd) {
    return component->StartRoutine(CallAfter(Wait::EndOfFrame(), std::move(onEnd)));
}

}  // namespace kavrel::inline NarvLib
