#pragma once

#include <limits>

#include "framework/core/Singleton.h"
#include "platform/tween/Tween.h"

namespace kavrel::inline NarvLib {

/// The durations are real seconds.
struct SlowMoParameters {
    static void Describe(Type<SlowMoParameters>& type);

    float TimeScale = 0;
    float Attack = 0;
    float Sustain = 0;
    float Decay = 0;
    int Priority = 0;
};

class SlowmoManager final : public Component {
public:
    static void Describe(Type<SlowmoManager>& type);

    /// Replaces a slow motion of the same or a lower priority. Ignored while one is held.
    void SlowMo(float targetTimescale, float attack, float sustain, float decay, int priority);
    void SlowMo(const SlowMoParameters& p) { SlowMo(p.TimeScale, p.Attack, p.Sustain, p.Decay, p.Priority); }

    /// Holds time slow until it is released.
    void ConstantAttackSlowMo(float timeScale, float attack);
    void ConstantDecaySlowMo(float decay);
    /// True until the release has run its course.
    bool HasConstantSlowMo() const { return m_hasConstantSlowMo; }

private:
    static constexpr int kNoPriority = std::numeric_limits<int>::min();

    void Wake() override { SingletonHelper::InitSingleton<SlowmoManager>(this); }
    /// Only one tween ever drives the time scale: this stops the last.
    Tween MoveTimeScale(float scale, float seconds, Ease ease);

    Tween m_previousTweener;
    int m_lastSlowmoPriority = kNoPriority;
    bool m_hasConstantSlowMo = false;
};

}  // namespace kavrel::inline NarvLib
