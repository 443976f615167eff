/*
 * Runs timers from one TimerManager, which shares ownership of the registered ones and steps them
 * in Update(). Start() registers a timer, Pause() and Stop() take it out, and one that has ended
 * or shall be destroyed is removed by Update() itself. FunctionTimer and EasingTimer work on an
 * inner timer.
 */
#include "framework/time/Timer.h"

#include "framework/core/Singleton.h"
#include "platform/scene/Time.h"

namespace kavrel::inline NarvLib {

std::shared_ptr<Timer> Timer::Start() {
    // The timer must already be owned by a shared_ptr, or shared_from_this() throws. A registered
    // one is not added twice, only reset.
    if (!m_isTimerRegistered) SingletonHelper::Get<TimerManager>()->RegisterTimer(shared_from_this());
    m_isTimerRegistered = true;
    Reset();
    return shared_from_this();
}

void Timer::Pause() {
    const auto manager = SingletonHelper::Get<TimerManager>();
    if (m_isTimerRegistered && manager) manager->RemoveTimer(*this);
}

void Timer::Stop() {
    // Comes first because Pause() may release the last pointer to this timer, after which it must
    // not be touched.
    Reset();
    Pause();
}

void RawTimer::OnEnd() {
    // A copy, since the callback may replace itself.
    const Delegate<> callback = m_onEndCallback;
    callback();
}

float ScaledTimer::Step() const { return Time::Delta(); }
float UnscaledTimer::Step() const { return Time::RealDelta(); }
float FixedUpdateTimer::Step() const { return Time::kStep; }

bool FunctionTimer::UpdateTimer() {
    const bool ended = InternalTimer().UpdateTimer();
    // Called after the step, on the last one too. The result is saved beforehand, so a callback
    // that restarts the inner timer does not hide the end.
    m_updateCallback(InternalTimer());
    return ended;
}

float EasingTimer::ProgressionUnclamped() const {
    return Easing::EaseUnclamped(m_easingType, InternalTimer().ProgressionUnclamped());
}

std::shared_ptr<RawTimer> RawTimerHelper::InstantiateTimer(RawTimerType type, float duration,
                                                           Ref<Component> owner, Delegate<> endCallback,
                                                           bool continuous) {
    switch (type) {
        case RawTimerType::SCALED:
            return std::make_shared<ScaledTimer>(duration, owner, endCallback, continuous);
        case RawTimerType::UNSCALED:
            return std::make_shared<UnscaledTimer>(duration, owner, endCallback, continuous);
        case RawTimerType::FIXED:
            return std::make_shared<FixedUpdateTimer>(duration, owner, endCallback, continuous);
    }
    throw std::out_of_range("there is no such kind of timer");
}

void TimerManager::RemoveTimer(Timer& timer) {
    timer.m_isTimerRegistered = false;
    const auto slot = std::ranges::find(m_activeTimers, &timer, &std::shared_ptr<Timer>::get);
    // The slot is emptied, not erased, because Update() may be walking the list by index.
    if (slot != m_activeTimers.end()) slot->reset();
}

void TimerManager::Update() {
    // Uses an index because a callback may register timers and so move the vector's storage.
    // Counting down from the size at the start, it does not reach slots added at the end
    // meanwhile.
    for (size_t i = m_activeTimers.size(); i-- > 0;) {
        // This copy keeps the timer alive even if a callback removes it from the list.
        const std::shared_ptr<Timer> timer = m_activeTimers[i];
        if (!timer) continue;
        const bool dropped = timer->ShallDestroy();
        if (!dropped && !(timer->CanUpdate() && timer->UpdateTimer())) continue;
        // Its update callback may have paused it, or started it anew in another place.
        if (std::exchange(m_activeTimers[i], nullptr)) timer->m_isTimerRegistered = false;
        // Comes after the slot and the flag are cleared, so that Start() inside the callback
        // registers the timer again. A dropped timer goes without this call.
        if (!dropped) timer->OnEnd();
    }
    std::erase(m_activeTimers, nullptr);
}

}  // namespace kavrel::inline NarvLib
