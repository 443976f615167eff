#pragma once

#include "kit/core/UniversalUpdater.h"
#include "kit/values/Curves.h"
#include "kit/values/ValueRules.h"
#include "platform/scene/Time.h"

namespace kavrel::Lanthorn::Internal::Quillwork {

/// A value that moves itself to its target in 1 / `speed` seconds of game time. At rest it costs nothing.
template <class T>
class AnimatedValue {
public:
    using Callbacks = std::vector<Delegate<T>>;

    explicit AnimatedValue(Callbacks callbacks = {}) : AnimatedValue(Blank(), std::move(callbacks)) {}
    explicit AnimatedValue(T value, Callbacks callbacks = {})
        : AnimatedValue(value, kUsualSpeed, std::move(callbacks)) {}
    explicit AnimatedValue(CurveShape shape, Callbacks callbacks = {})
        : AnimatedValue(Blank(), shape, std::move(callbacks)) {}
    /// Where T is a number itself, a lone number is the value.
    template <std::same_as<float> Speed>
    requires(!std::same_as<T, int> &&
             !std::same_as<T, float>) explicit AnimatedValue(Speed pace, Callbacks callbacks = {})
        : AnimatedValue(Blank(), pace, std::move(callbacks)) {}
    AnimatedValue(T value, CurveShape shape, Callbacks callbacks = {})
        : AnimatedValue(value, shape, kUsualSpeed, std::move(callbacks)) {}
    AnimatedValue(T value, float pace, Callbacks callbacks = {})
        : AnimatedValue(value, CurveShape::Linear, pace, std::move(callbacks)) {}
    AnimatedValue(CurveShape shape, float pace, Callbacks callbacks = {})
        : AnimatedValue(Blank(), shape, pace, std::move(callbacks)) {}
    AnimatedValue(T value, CurveShape shape, float pace, Callbacks callbacks = {})
        : speed(pace), interpolationShape(shape), start(value), end(value), current(value) {
        for (Delegate<T>& callback : callbacks) onValueChanged.Add(std::move(callback));
    }
    AnimatedValue(const AnimatedValue&) = delete;
    virtual ~AnimatedValue() { StopAnimation(); }

    float speed;
    CurveShape interpolationShape;
    /// Both are raised on each change, and at the start of an animation even without one.
    Event<T> onValueChanged;
    Event<T> onDeltaValue;

    T value() const { return current; }
    operator T() const { return current; }
    T target() const { return end; }

    void SetTarget(T to) {
        if (!SameValue(to, current)) return StartAnimation(current, to);
        start = end = to;
        StopAnimation();
    }

    /// Jumps there, and moves on from there to the same target.
    void SetValue(T from) {
        if (!SameValue(from, end)) return StartAnimation(from, end);
        Store(from);
        StopAnimation();
    }

    /// Jumps there and stops.
    void Force(T to) {
        start = end = to;
        Store(to);
        StopAnimation();
    }

    void Play(T from, T to) { SameValue(from, to) ? Force(from) : StartAnimation(from, to); }

protected:
    /// Not clamped: some curves overshoot.
    virtual T Lerp(T from, T to, float fraction) = 0;
    virtual T Subtract(T a, T b) const = 0;

private:
    static constexpr float kUsualSpeed = 2;
    static constexpr float kIdle = 2;

    static T Blank() {
        if constexpr (std::same_as<T, Color>) return kBlack;
        if constexpr (std::same_as<T, Quaternion>) return kNoRotation;
        return T{};
    }

    void Store(T next) {
        if (t > 0 && SameValue(next, current)) return;
        const T old = std::exchange(current, next);
        onValueChanged(next);
        if (onDeltaValue.HasSubscribers()) onDeltaValue(Subtract(current, old));
    }

    void StartAnimation(T from, T to) {
        start = from;
        end = to;
        if (std::exchange(t, 0) == kIdle) {
            // The round under way still calls what was taken off its list, so it must be able to tell that
            // this is gone.
            UniversalUpdater::update->Add(this, [this, life = std::weak_ptr(lifetime)] {
                if (!life.expired()) Step();
            });
        }
        Store(from);
    }

    void StopAnimation() {
        if (std::exchange(t, kIdle) != kIdle) UniversalUpdater::update->RemoveAll(this);
    }

    void Step() {
        if (t == kIdle) return;
        t += speed * Time::Delta();
        if (t < 1) return Store(Lerp(start, end, Curves::Apply(interpolationShape, t)));
        t = 1;
        StopAnimation();
        Store(end);
    }

    T start;
    T end;
    T current;
    float t = kIdle;
    std::shared_ptr<bool> lifetime = std::make_shared<bool>();
};

}  // namespace kavrel::Lanthorn::Internal::Quillwork
