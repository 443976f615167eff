/*
 * Moves values over time. A Tween is a weak handle on a State; TweenRunner holds the states and
 * advances them in Animate. Seek places a state at a point in time and works out its round and
 * progress, and Show then seeks the steps of a sequence or hands a value to the setter. The
 * methods that configure a tween go through Edit, which does nothing once the tween is dead. A
 * step added to a sequence leaves the runner and is from then on owned and driven by the sequence.
 */
#include "platform/tween/Tween.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace kavrel {

struct Tween::State {
    /// A tween within a sequence.
    struct Step {
        // Counted from the end of the sequence's own delay.
        float begin = 0;
        std::shared_ptr<State> tween;
    };

    Ref<Object> target;
    Ref<Object> link;
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
    // Empty until the first Show, so that the tween starts from the value found when it begins to
    // move, not when it was made.
    std::optional<TweenValue> start;
    TweenValue end;
    bool isRotation = false;
    /// For a punch: how far out, as a share of `end`, each swing finishes.
    std::vector<float> swings;
    std::vector<Step> steps;

    // The length of one round, without the delay. In a sequence it grows as steps and intervals
    // are added.
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    // A negative count repeats without end, and 0 plays one round like 1. Length counts an endless
    // tween as a single round.
    int loops = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;
    bool kept = false;
    Delegate<> onUpdate;
    Delegate<> onComplete;

    double elapsed = 0;
    int round = 0;
    bool paused = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;

    bool IsAlive() const { return !killed && !target.IsDestroyed() && !link.IsDestroyed(); }
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    // `start` is kept, so a replay begins from the same value as the first time.
    void Rewind() {
        elapsed = 0;
        round = 0;
        complete = false;
        RewindSteps();
    }

    void RewindSteps() {
        for (const Step& step : steps) step.tween->Rewind();
    }

    // `time` includes the delay. With a delay of 1, a duration of 2 and 3 loops, time 4.5 has
    // played 3.5: round 1, progress 0.75. The tween is over at time 7, which is what Length gives.
    void Seek(double time) {
        elapsed = time;
        // The sliver keeps a tween of exactly n frames from taking n + 1.
        const double played = time - delay + 1e-6;
        // A step whose turn has not come is sought with a negative time and stops here.
        if (played < 0 || complete || !IsAlive()) return;

        // A duration of 0 is over at once, whatever the loops, and is tested first so that nothing
        // is divided by it.
        const bool over = duration <= 0 || (loops >= 0 && played >= duration * std::max(loops, 1));
        const int newRound = over ? std::max(loops, 1) - 1 : ToInt(played / duration);
        // Steps are brought to their end before they are rewound, so that a long frame crossing
        // into a new round does not skip the callbacks still due in the old one.
        if (newRound != round && !steps.empty()) {
            Show(1);
            RewindSteps();
        }
        round = newRound;
        Show(over ? 1 : Clamp01(static_cast<float>((time - delay) / duration - round)));
        // The setter, a step or the callback may kill the tween or destroy its target, so life is
        // checked again before each call.
        if (IsAlive()) onUpdate();
        if (over && IsAlive()) Finish();
    }

    void Finish() {
        // Both flags are set before the callback runs: a kept tween can then be restarted from
        // within it. A nested one is not killed, since its sequence may rewind it for another
        // round.
        complete = true;
        killed = !kept && !nested;
        // A copy, since the callback may replace itself.
        Delegate<>{onComplete}();
    }

    void Show(float progress) {
        // Life and size are read anew for each step, since a step's callback may kill the sequence
        // or append to it.
        for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
            State& step = *steps[i].tween;
            // At the end each step is sought to its own full length, so that rounding cannot leave
            // it short. Otherwise, halfway through a sequence of 3 seconds, a step that begins at
            // 2 gets -0.5 and still waits.
            step.Seek(progress >= 1 ? step.Length() : progress * duration - steps[i].begin);
        }
        if (!set) return;
        if (!start) start = get();
        set(ValueAt(loop == Loop::Yoyo && round % 2 ? 1 - progress : progress));
    }

    // A curve with keys takes the place of the ease, and its last key marks the end of the round:
    // with that key at time 2, halfway through is read at 1.
    TweenValue ValueAt(float t) const {
        const float eased =
            curve.Keys().empty() ? ApplyEase(ease, t) : curve.Evaluate(t * curve.Keys().back().time);
        if (isRotation) return SlerpUnclamped(start->As<Quaternion>(), end.As<Quaternion>(), eased);
        TweenValue value = end;
        // For a punch `end` is an offset added to the start. For the rest, an eased share of
        // exactly 1 leaves `end` itself, free of rounding.
        if (!swings.empty()) {
            value.parts = start->parts + end.parts * SwingAt(t);
        } else if (eased != 1) {
            value.parts = LerpUnclamped(start->parts, end.parts, eased);
        }
        return value;
    }

    /// The first swing takes one unit of time, the second two, and so on.
    float SwingAt(float t) const {
        // Three swings take 1 + 2 + 3 = 6 units. At t = 0.5 there are 3 units: the first two
        // swings use them up, and the third is just beginning.
        float units = t * static_cast<float>(swings.size() * (swings.size() + 1) / 2);
        for (size_t i = 0; i < swings.size(); ++i) {
            const auto length = static_cast<float>(i + 1);
            if (units < length)
                return Lerp(i ? swings[i - 1] : 0, swings[i], ApplyEase(Ease::OutQuad, units / length));
            units -= length;
        }
        // Reached at t = 1, and equal to the last swing, which AsPunch makes 0.
        return 0;
    }

    void AddStep(float begin, std::shared_ptr<State> step) {
        if (!step) return;
        step->nested = true;
        // The length is taken now, so a step's delay and loops must be set before it is added. The
        // larger value is kept because a joined step may end before the others.
        duration = std::max(duration, begin + step->Length());
        steps.push_back({begin, std::move(step)});
    }
};

namespace {

/// Runs ahead of the animators, so that those have the last word on a pose.
class TweenRunner : public System {
public:
    TweenRunner() : System(-100) {}

    void Animate() override {
        // The count is fixed beforehand: tweens made by a callback wait for the next Animate.
        // Indices and the reference to the state itself stay good when the list grows.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            Tween::State& tween = *tweens[i];
            if (!tween.nested && !tween.paused && !tween.complete) Advance(tween);
        }
        // Erased only after the walk. A nested state lives on in its sequence, and a kept one
        // stays here after it completes.
        std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
    }

    std::vector<std::shared_ptr<Tween::State>> tweens;

private:
    static void Advance(Tween::State& tween) {
        try {
            // Only the state the runner advances has its clock read; nested steps follow the clock
            // of their sequence.
            tween.Seek(tween.elapsed + (tween.realTime ? Time::RealDelta() : Time::Delta()));
        } catch (const std::exception& failure) {
            // A throw ends this tween alone, and the others go on. When it comes from a step, the
            // whole sequence ends.
            tween.killed = true;
            Log::Error("{}: in a tween: {}", tween.target ? tween.target->Path() : "no target",
                       failure.what());
        }
    }
};

template <class T>
Tween OfPose(Ref<SceneObject> target, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T end,
             float seconds) {
    // A plain pointer is enough, since Seek and Edit check that the target still exists before the
    // getter or setter is used.
    SceneObject* object = &*target;
    return Tween::Value(target, std::bind_front(get, object), std::bind_front(set, object), end, seconds);
}

Tween OfAxis(Ref<SceneObject> target, Vector3 (SceneObject::*get)() const, void (SceneObject::*set)(Vector3),
             Axis axis, float end, float seconds) {
    SceneObject* object = &*target;
    const int index = static_cast<int>(axis);
    const auto setAxis = [=](float value) {
        // The position is read again at every call, so that the other two axes remain free for
        // other code or tweens to move.
        Vector3 position = (object->*get)();
        position[index] = value;
        (object->*set)(position);
    };
    return Tween::Value(
        target, [=] { return (object->*get)()[index]; }, setAxis, end, seconds);
}

}  // namespace

Tween Tween::Make(Ref<Object> target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                  TweenValue end, float seconds, bool isRotation) {
    const auto state = std::make_shared<State>(State{.target = target,
                                                     .get = std::move(get),
                                                     .set = std::move(set),
                                                     .end = end,
                                                     .isRotation = isRotation,
                                                     .duration = seconds});
    // The tween needs no start call: the runner picks it up at its next Animate.
    World::Get<TweenRunner>().tweens.push_back(state);
    Tween tween;
    tween.m_state = state;
    return tween;
}

template <class F>
Tween Tween::Edit(F change) const {
    // The lock holds the state for the length of the change. The handle is returned even when
    // nothing was changed, so that calls can be chained.
    if (const auto state = m_state.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::Position(Ref<SceneObject> object, Vector3 end, float seconds) {
    return OfPose(object, &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween Tween::Position(Ref<SceneObject> object, Axis axis, float end, float seconds) {
    return OfAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, end, seconds);
}

Tween Tween::LocalPosition(Ref<SceneObject> object, Vector3 end, float seconds) {
    return OfPose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween Tween::LocalPosition(Ref<SceneObject> object, Axis axis, float end, float seconds) {
    return OfAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, end, seconds);
}

Tween Tween::Rotation(Ref<SceneObject> object, Quaternion end, float seconds) {
    return OfPose(object, &SceneObject::Rotation, &SceneObject::SetRotation, end, seconds);
}

Tween Tween::LocalRotation(Ref<SceneObject> object, Quaternion end, float seconds) {
    return OfPose(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, end, seconds);
}

Tween Tween::Scale(Ref<SceneObject> object, Vector3 end, float seconds) {
    return OfPose(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

Tween Tween::PunchScale(Ref<SceneObject> object, Vector3 punch, float seconds, int vibrato,
                        float elasticity) {
    return Scale(object, punch, seconds).AsPunch(vibrato, elasticity);
}

Tween Tween::PunchPosition(Ref<SceneObject> object, Vector3 punch, float seconds, int vibrato,
                           float elasticity) {
    return LocalPosition(object, punch, seconds).AsPunch(vibrato, elasticity);
}

Tween Tween::AsPunch(int vibrato, float elasticity) const {
    return Edit([&](State& state) {
        // With a vibrato of 10, 1 second and an elasticity of 0.5 there are 10 swings: 1, -0.45,
        // 0.8, -0.35 and so on, the last being 0. At least two are made, so there is a swing out
        // before the return.
        const int count = Clamp(ToInt(vibrato * state.duration), 2, 100);
        for (int i = 0; i < count - 1; ++i) {
            const float strength = 1 - static_cast<float>(i) / static_cast<float>(count);
            state.swings.push_back(i % 2 ? -strength * Clamp01(elasticity) : strength);
        }
        state.swings.push_back(0);
    });
}

// Without a setter, Show only drives the steps. With none added, the duration is 0 and the
// sequence completes as soon as it is sought.
Tween Tween::Sequence(Ref<Object> target) { return Make(target, nullptr, nullptr, {}, 0, false); }

Tween Tween::Append(Tween next) const {
    return Edit([&](State& state) { state.AddStep(state.duration, next.m_state.lock()); });
}

Tween Tween::Join(Tween other) const {
    return Edit([&](State& state) {
        // Starts together with the step added last, even when an interval was appended after it.
        state.AddStep(state.steps.empty() ? 0 : state.steps.back().begin, other.m_state.lock());
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](State& state) { state.duration += seconds; });
}

Tween Tween::AppendCallback(Delegate<> callback) const {
    // An empty sequence serves as a step of no length, which completes when the time reaches it,
    // and again in each round after a rewind.
    return Append(Sequence({}).OnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](State& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return Edit([&](State& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    // Waited once before the first round, not between rounds.
    return Edit([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return Edit([&](State& state) {
        state.loops = count;
        state.loop = loop;
    });
}

Tween Tween::SetRealTime(bool realTime) const {
    return Edit([&](State& state) { state.realTime = realTime; });
}

Tween Tween::LinkTo(Ref<Object> object) const {
    return Edit([&](State& state) { state.link = object; });
}

Tween Tween::Keep() const {
    return Edit([](State& state) { state.kept = true; });
}

Tween Tween::From(TweenValue start) const {
    return Edit([&](State& state) {
        // The value is shown at once, also during a delay. This is for tweens that have a setter,
        // which a sequence has not.
        state.start = start;
        state.set(start);
    });
}

Tween Tween::Retarget(TweenValue end) const {
    return Edit([&](State& state) {
        state.end = end;
        // Dropped so that the next Show reads the value the target has by then, and the move goes
        // on from there without a jump.
        state.start.reset();
        state.Rewind();
    });
}

Tween Tween::OnUpdate(Delegate<> callback) const {
    return Edit([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Delegate<> callback) const {
    return Edit([&](State& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Pause() const {
    return Edit([](State& state) { state.paused = true; });
}

Tween Tween::Play() const {
    return Edit([](State& state) { state.paused = false; });
}

Tween Tween::Restart() const {
    return Edit([](State& state) {
        state.Rewind();
        state.paused = false;
        // Puts the target back at once, without waiting for the delay. A tween that never began
        // has no start to go back to.
        if (state.start) state.set(*state.start);
    });
}

void Tween::Kill() const {
    Edit([](State& state) { state.killed = true; });
}

void Tween::KillAll(Ref<Object> target) {
    // The states are only marked; the runner drops them at the end of its next Animate, so this
    // can be called from a callback during its walk.
    for (const auto& state : World::Get<TweenRunner>().tweens) state->killed |= state->target == target;
}

bool Tween::IsAlive() const {
    const auto state = m_state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto state = m_state.lock();
    // This is also true while the delay is running.
    return state && state->IsAlive() && !state->paused && !state->complete;
}

}  // namespace kavrel
