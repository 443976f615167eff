/*
 * Answers questions about single touches by looking up the touch at an index and testing its phase
 * or whether it is over the UI. The lookup is guarded by Exists, so an index past the end gives
 * false or a zero position.
 */
#include "framework/input/InputHelper.h"

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace kavrel::inline NarvLib {

namespace {

bool Exists(int index) { return index < Input::TouchCount(); }
bool IsIn(TouchPhase phase, int index) { return Exists(index) && Input::GetTouch(index).phase == phase; }
// The UI is asked by finger, not by list index. There is no check for the touch here, so callers
// test that first.
bool IsOverUi(int index) { return Ui::IsOverUi(Input::GetTouch(index).fingerId); }

}  // namespace

bool InputHelper::IsTouchDown(int touchIndex) { return IsIn(TouchPhase::Began, touchIndex); }
bool InputHelper::IsTouchUp(int touchIndex) { return IsIn(TouchPhase::Ended, touchIndex); }
bool InputHelper::IsTouch(int touchIndex) {
    return Exists(touchIndex) && Input::GetTouch(touchIndex).IsDown();
}
bool InputHelper::IsTouchDownNoUI(int touchIndex) { return IsTouchDown(touchIndex) && !IsOverUi(touchIndex); }
bool InputHelper::IsTouchNoUI(int touchIndex) { return IsTouch(touchIndex) && !IsOverUi(touchIndex); }

Vector2 InputHelper::GetTouchPosition(int touchIndex) {
    return Exists(touchIndex) ? Input::GetTouch(touchIndex).position : Vector2(0);
}

}  // namespace kavrel::inline NarvLib
