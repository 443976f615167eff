#pragma once

#include <memory>
#include <vector>

#include "framework/time/Easing.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace kavrel::inline NarvLib {

/// Counts up to a duration, then calls back once. Make one with std::make_shared: while it runs, the timer
/// manager keeps it alive.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    virtual ~Timer() = default;

    virtual float ProgressionUnclamped() const = 0;
    virtual float Progression() const = 0;
    bool IsElapsed() const { return Progression() >= 1; }
    bool IsRunning() const { return m_isTimerRegistered; }

    /// Always from 0, also after a pause.
    std::shared_ptr<Timer> Start();
    void Pause();
    void Stop();
    virtual void Reset() = 0;

    virtual void UpdateOwner(Ref<Component> owner) = 0;
    virtual void UpdateEndCallback(Delegate<> endAction) = 0;

private:
    friend class FunctionTimer;
    friend class TimerManager;
    friend class TimerWrapper;

    /// Advances by one frame. True when the time is up.
    virtual bool UpdateTimer() = 0;
    virtual bool CanUpdate() const = 0;
    virtual bool ShallDestroy() const = 0;
    virtual void OnEnd() = 0;

    bool m_isTimerRegistered = false;
};

/// It waits while its owner is inactive or disabled, unless it is continuous, and is dropped with its owner.
class RawTimer : public Timer {
public:
    RawTimer(float duration, Ref<Component> owner, Delegate<> onEndCallback, bool continuous)
        : Duration(duration),
          Continuous(continuous),
          m_owner(owner),
          m_onEndCallback(std::move(onEndCallback)) {}

    float ElapsedTime = 0;
    float Duration;
    bool Continuous;

    float ProgressionUnclamped() const override { return ElapsedTime / Duration; }
    float Progression() const override { return Clamp01(ProgressionUnclamped()); }
    void Reset() override { ElapsedTime = 0; }
    void UpdateOwner(Ref<Component> owner) override { m_owner = owner; }
    void UpdateEndCallback(Delegate<> endAction) override { m_onEndCallback = std::move(endAction); }

private:
    virtual float Step() const = 0;
    bool UpdateTimer() override { return (ElapsedTime += Step()) >= Duration; }
    bool CanUpdate() const override { return !m_owner || Continuous || m_owner->IsActiveAndEnabled(); }
    bool ShallDestroy() const override { return m_owner.IsDestroyed(); }
    void OnEnd() override;

    Ref<Component> m_owner;
    Delegate<> m_onEndCallback;
};

class ScaledTimer final : public RawTimer {
    using RawTimer::RawTimer;
    float Step() const override;
};

class UnscaledTimer final : public RawTimer {
    using RawTimer::RawTimer;
    float Step() const override;
};

/// Counts one physics step per frame, however long the frame is.
class FixedUpdateTimer final : public RawTimer {
    using RawTimer::RawTimer;
    float Step() const override;
};

/// Runs another timer, which must not be started itself.
class TimerWrapper : public Timer {
public:
    Timer& InternalTimer() const { return *m_timer; }

    float ProgressionUnclamped() const override { return m_timer->ProgressionUnclamped(); }
    float Progression() const override { return m_timer->Progression(); }
    void Reset() override { m_timer->Reset(); }
    void UpdateOwner(Ref<Component> owner) override { m_timer->UpdateOwner(owner); }
    void UpdateEndCallback(Delegate<> endAction) override {
        m_timer->UpdateEndCallback(std::move(endAction));
    }

protected:
    explicit TimerWrapper(std::shared_ptr<Timer> timer) : m_timer(std::move(timer)) {}

private:
    bool UpdateTimer() override { return m_timer->UpdateTimer(); }
    bool CanUpdate() const override { return m_timer->CanUpdate(); }
    bool ShallDestroy() const override { return m_timer->ShallDestroy(); }
    void OnEnd() override { m_timer->OnEnd(); }

    std::shared_ptr<Timer> m_timer;
};

/// Calls back after every update of the inner timer.
class FunctionTimer final : public TimerWrapper {
public:
    FunctionTimer(std::shared_ptr<Timer> timer, Delegate<Timer&> updateCallback)
        : TimerWrapper(std::move(timer)), m_updateCallback(std::move(updateCallback)) {}

private:
    bool UpdateTimer() override;

    Delegate<Timer&> m_updateCallback;
};

class EasingTimer final : public TimerWrapper {
public:
    EasingTimer(std::shared_ptr<Timer> timer, EasingType easingType)
        : TimerWrapper(std::move(timer)), m_easingType(easingType) {}

    float ProgressionUnclamped() const override;
    float Progression() const override { return Easing::Ease(m_easingType, InternalTimer().Progression()); }
    float ProgressionRemapped(float min, float max) const { return LerpUnclamped(min, max, Progression()); }

private:
    EasingType m_easingType;
};

enum class RawTimerType { SCALED, UNSCALED, FIXED };

namespace RawTimerHelper {
std::shared_ptr<RawTimer> InstantiateTimer(RawTimerType type, float duration, Ref<Component> owner,
                                           Delegate<> endCallback, bool continuous);
}

/// Advances the running timers once a frame, newest first.
class TimerManager final : public Component {
    friend Timer;

    void Update() override;
    void RegisterTimer(std::shared_ptr<Timer> timer) { m_activeTimers.push_back(std::move(timer)); }
    void RemoveTimer(Timer& timer);

    /// Oldest first. A removed timer leaves a gap until the walk is over, so callbacks may do as they like.
    std::vector<std::shared_ptr<Timer>> m_activeTimers;
};

}  // namespace kavrel::inline NarvLib
