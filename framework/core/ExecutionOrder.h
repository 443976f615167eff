#pragma once

#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

inline constexpr int kExecutionOrderStep = 10;

/// For `Type::WakeOrder`: a little later than T, or a little earlier.
template <class T>
int ExecuteAfter() {
    return TypeOf<T>().WakeOrder() + kExecutionOrderStep;
}
template <class T>
int ExecuteBefore() {
    return TypeOf<T>().WakeOrder() - kExecutionOrderStep;
}

}  // namespace kavrel::inline NarvLib
