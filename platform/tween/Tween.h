#pragma once

#include "platform/base/Curve.h"
#include "platform/base/NameId.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace kavrel {

/// Anything a tween can move, as four numbers.
struct TweenValue {
    Vector4 parts{};

    TweenValue() = default;
    TweenValue(float value) : parts(value) {}
    TweenValue(Vector2 value) : parts(value, 0, 0) {}
    TweenValue(Vector3 value) : parts(value, 0) {}
    TweenValue(Color value) : parts(value.r, value.g, value.b, value.a) {}
    TweenValue(Quaternion value) : parts(value.x, value.y, value.z, value.w) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>) {
            return parts.x;
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            return {parts.w, parts.x, parts.y, parts.z};
        } else {
            return T(parts);
        }
    }
};

enum class Loop { Restart, Yoyo };

/// A handle on a change over time. The tween runs by itself from its creation, reads its start value when its
/// delay ends, eases out quadratically unless told otherwise, and dies with its target. Once it is over or
/// killed the handle is inert, so it is always safe to use.
class Tween {
public:
    static Tween Position(Ref<SceneObject> object, Vector3 end, float seconds);
    static Tween Position(Ref<SceneObject> object, Axis axis, float end, float seconds);
    static Tween LocalPosition(Ref<SceneObject> object, Vector3 end, float seconds);
    static Tween LocalPosition(Ref<SceneObject> object, Axis axis, float end, float seconds);
    /// Rotations take the shortest way. A vector is Euler angles.
    static Tween Rotation(Ref<SceneObject> object, Quaternion end, float seconds);
    static Tween LocalRotation(Ref<SceneObject> object, Quaternion end, float seconds);
    static Tween LocalRotation(Ref<SceneObject> object, Vector3 end, float seconds) {
        return LocalRotation(object, Euler(end), seconds);
    }
    static Tween Scale(Ref<SceneObject> object, Vector3 end, float seconds);
    static Tween Scale(Ref<SceneObject> object, float end, float seconds) {
        return Scale(object, Vector3(end), seconds);
    }

    /// Swings out by `punch` and back, `vibrato` times a second; `elasticity` is how far it swings the other
    /// way.
    static Tween PunchScale(Ref<SceneObject> object, Vector3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(Ref<SceneObject> object, Vector3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);

    /// Any number, vector, colour or rotation, through `get()` and `set(value)`. The target may be empty.
    template <class T, class Get, class Set>
    static Tween Value(Ref<Object> target, Get get, Set set, T end, float seconds) {
        return Make(
            target, [get] { return TweenValue(T(get())); }, [set](TweenValue value) { set(value.As<T>()); },
            end, seconds, std::is_same_v<T, Quaternion>);
    }
    /// A data member of the target.
    template <class T>
    static Tween Member(Ref<Object> target, T& member, std::type_identity_t<T> end, float seconds) {
        return Value<T>(
            target, [&member] { return member; }, [&member](T value) { member = value; }, end, seconds);
    }
    /// Anything with `GetColor` and `SetColor`.
    template <class T>
    static Tween Tint(Ref<T> target, Color end, float seconds) {
        return Value(
            target, [target] { return target->GetColor(); },
            [target](Color color) { target->SetColor(color); }, end, seconds);
    }
    /// A colour of the target by name, as a material has them.
    template <class T>
    static Tween Tint(Ref<T> target, NameId property, Color end, float seconds) {
        return Value(
            target, [target, property] { return target->GetColor(property); },
            [target, property](Color color) { target->SetColor(property, color); }, end, seconds);
    }
    template <class T>
    static Tween Fade(Ref<T> target, float alpha, float seconds) {
        return Value(
            target, [target] { return target->GetColor().a; },
            [target](float value) { target->SetColor(target->GetColor().WithAlpha(value)); }, alpha, seconds);
    }

    /// Plays the tweens that are appended to it, which then no longer run by themselves.
    static Tween Sequence(Ref<Object> target);
    Tween Append(Tween next) const;
    /// Starts along with what was appended last.
    Tween Join(Tween other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Delegate<> callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all; -1 for ever.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;
    /// Also dies with this object.
    Tween LinkTo(Ref<Object> object) const;
    /// Stays after completing, so that it can be restarted.
    Tween Keep() const;
    /// Starts from this value, which is applied at once.
    Tween From(TweenValue start) const;
    /// Gives it a new end, and lets it read its start anew.
    Tween Retarget(TweenValue end) const;

    Tween OnUpdate(Delegate<> callback) const;
    Tween OnComplete(Delegate<> callback) const;
    template <class Owner, class F>
    Tween OnComplete(Owner* owner, F function) const {
        return OnComplete(Delegate<>(owner, std::move(function)));
    }

    Tween Pause() const;
    Tween Play() const;
    /// Plays again from the same start value, delay included.
    Tween Restart() const;
    /// Stops it where it is, without completing. Safe within its own callbacks.
    void Kill() const;
    static void KillAll(Ref<Object> target);

    /// Neither over nor killed, though perhaps paused or kept.
    bool IsAlive() const;
    bool IsPlaying() const;

    struct State;

private:
    static Tween Make(Ref<Object> target, std::function<TweenValue()> get,
                      std::function<void(TweenValue)> set, TweenValue end, float seconds, bool isRotation);
    Tween AsPunch(int vibrato, float elasticity) const;
    template <class F>
    Tween Edit(F change) const;

    std::weak_ptr<State> m_state;
};

}  // namespace kavrel
