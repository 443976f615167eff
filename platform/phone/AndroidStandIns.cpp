/*
 * Gives the in-process Java the Android objects that lead to the desktop's own vibrator, screen
 * and device facts. The activity is the way in: its methods hand out the vibrator and the
 * resources.
 */
#include "platform/phone/AndroidStandIns.h"

#include "platform/input/Screen.h"
#include "platform/java/InProcessJava.h"
#include "platform/phone/Device.h"
#include "platform/phone/Haptics.h"

namespace kavrel {
namespace {

constexpr float kDpiOfDensityOne = 160;

void AddVibrator(InProcessJava& java) {
    java.Class("android.os.VibrationEffect").Method("createOneShot", [&java](const JavaArguments& arguments) {
        // The effect merely carries its two arguments as fields, which `vibrate` reads back below.
        const auto effect = java.MakeObject("android.os.VibrationEffect");
        return effect->Field("duration", arguments.at(0)).Field("amplitude", arguments.at(1)).Handle();
    });

    const auto vibrator = java.MakeObject("android.os.Vibrator");
    vibrator->Method("vibrate", [](const JavaArguments& arguments) {
        const auto effect = arguments.at(0).As<JavaObject>();
        // Milliseconds become seconds and 0 to 255 becomes 0 to 1: 50 and 255 give 0.05 s at full
        // strength. The duration must arrive as a Java long and the amplitude as an int, or `As`
        // throws.
        Vibrator::Vibrate(effect.Get("duration").As<int64_t>() / 1000.f,
                          effect.Get("amplitude").As<int>() / 255.f);
        return JavaValue();
    });
    vibrator->Method("cancel", [](const JavaArguments&) {
        Vibrator::Cancel();
        return JavaValue();
    });
    java.Activity().Method("getSystemService", [vibrator](const JavaArguments& arguments) {
        // Other services read as null.
        return arguments.at(0).As<std::string>() == "vibrator" ? vibrator->Handle() : JavaObject();
    });
}

void AddDisplay(InProcessJava& java) {
    const auto resources = java.MakeObject("android.content.res.Resources");
    resources->Method("getDisplayMetrics", [&java](const JavaArguments&) {
        // Made anew on each call, so it follows the current dpi: 320 gives a density of 2.
        return java.MakeObject("android.util.DisplayMetrics")
            ->Field("density", Screen::Dpi() / kDpiOfDensityOne)
            .Handle();
    });
    java.Activity().Method("getResources", [resources](const JavaArguments&) { return resources->Handle(); });
}

}  // namespace

void AddAndroidStandIns(InProcessJava& java) {
    AddVibrator(java);
    AddDisplay(java);
    java.Class("android.os.Build$VERSION").Field("SDK_INT", Device::Facts().apiLevel);
}

}  // namespace kavrel
