#pragma once

namespace kavrel {

class InProcessJava;

/// Defines the Android classes that the game reaches: the vibrator and its effects, the display's metrics and
/// the system's version. They answer from `Vibrator`, `Screen` and `Device`.
void AddAndroidStandIns(InProcessJava& java);

}  // namespace kavrel
