#pragma once

#include "platform/base/Math.h"

namespace kavrel::inline NarvLib {

/// Questions about this frame's touches, by their place in the list. Of a touch that is not there, all are
/// false.
namespace InputHelper {

/// It began in this frame.
bool IsTouchDown(int touchIndex = 0);
/// It ended in this frame, and was not cancelled.
bool IsTouchUp(int touchIndex = 0);
bool IsTouch(int touchIndex = 0);
bool IsTouchDownNoUI(int touchIndex = 0);
bool IsTouchNoUI(int touchIndex = 0);
/// In pixels from the bottom left; zero when there is no such touch.
Vector2 GetTouchPosition(int touchIndex = 0);

}  // namespace InputHelper

}  // namespace kavrel::inline NarvLib
