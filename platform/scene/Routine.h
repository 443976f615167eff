#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kavrel {

/// What a routine can `co_await`. Every wait lasts at least until the next pass of its kind.
class Wait {
public:
    static Wait NextFrame() { return {}; }
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);
    /// After this frame has been drawn.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait PhysicsStep() { return Wait(Kind::PhysicsStep); }
    /// Tests once per frame, and does not wait at all when the condition holds already.
    static Wait Until(std::function<bool()> condition);

private:
    friend class Routine;
    friend class RoutineRunner;
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, PhysicsStep };
    Wait(Kind kind = Kind::Frame, double until = 0) : m_kind(kind), m_until(until) {}

    Kind m_kind;
    double m_until;
    std::function<bool()> m_condition;
};

/// A coroutine that a component runs with `StartRoutine`. It may `co_await` a `Wait` or another Routine.
/// Take parameters by value, and do not write one as a lambda that captures: neither would outlive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : m_frame(frame) {}
    Frame m_frame;
};

struct Routine::promise_type {
    struct Pause {
        bool skip = false;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    Pause initial_suspend() const noexcept { return {}; }
    Pause final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(Wait next) {
        wait = std::move(next);
        return {wait.m_condition && wait.m_condition()};
    }
    Pause await_transform(Routine routine) {
        inner = std::move(routine);
        return {!inner.m_frame};
    }

    Wait wait = Wait::NextFrame();
    Routine inner;
    std::exception_ptr failure;
};

/// Names a started routine, so that it can be stopped. Dropping it stops nothing.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class RoutineRunner;
    struct Run;
    std::weak_ptr<Run> m_run;
};

}  // namespace kavrel
