#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace kavrel::inline NarvLib {

/// Calls made once, later, and never inside the call that asks. Each is a routine of `component`, and is
/// dropped when that is destroyed or its object deactivated.
namespace ComponentExt {

RoutineHandle InvokeAfter(Ref<Component> component, float time, Delegate<> onEnd);
RoutineHandle InvokeAfterRealtime(Ref<Component> component, float time, Delegate<> onEnd);
RoutineHandle InvokeNextFrame(Ref<Component> component, Delegate<> onEnd);
RoutineHandle InvokeEndOfFrame(Ref<Component> component, Delegate<> onEnd);

}  // namespace ComponentExt

}  // namespace kavrel::inline NarvLib
