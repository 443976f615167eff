#pragma once

#include <cstdint>

#include "platform/base/DateTime.h"

namespace kavrel {

/// The frame clock, in seconds. Game time runs at `Scale` times real time.
class Time {
public:
    /// The game time that one physics step covers.
    static constexpr float kStep = 0.02f;

    /// Game time of this frame; inside a physics step, `kStep`.
    static float Delta() { return s_state.delta; }
    static float RealDelta() { return s_state.realDelta; }
    /// Game time from the launch to the start of this frame.
    static double Now() { return s_state.now; }
    static double RealNow() { return s_state.realNow; }
    static int64_t Frame() { return s_state.frame; }
    /// How far this frame lies past the last physics step, in [0, 1) steps.
    static float StepFraction() { return static_cast<float>(s_state.unsimulated / kStep); }

    /// A new scale counts from the next frame on.
    static float Scale() { return s_state.frozen ? 0 : s_state.scale; }
    static void SetScale(float scale) { s_state.scale = std::max(scale, 0.0f); }
    /// Holds the scale at 0. Thawing gives the scale set last, before or during the hold.
    static void SetFrozen(bool frozen) { s_state.frozen = frozen; }

    /// Frames per second that the window paces itself to; 0 or less leaves it to the display.
    static int TargetFrameRate() { return s_state.targetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_state.targetFrameRate = rate; }
    static bool VerticalSync() { return s_state.verticalSync; }
    static void SetVerticalSync(bool on) { s_state.verticalSync = on; }

private:
    friend class World;
    struct State {
        float delta = 0;
        float realDelta = 0;
        double now = 0;
        double realNow = 0;
        double unsimulated = 0;
        int64_t frame = 0;
        float scale = 1;
        bool frozen = false;
        int targetFrameRate = 60;
        bool verticalSync = true;
    };
    static State s_state;
};

/// The local date and time: the machine's, or one that follows the frames when the world was given a start.
class Calendar {
public:
    static DateTime Now();
    static void Advance(TimeSpan span);
};

}  // namespace kavrel
