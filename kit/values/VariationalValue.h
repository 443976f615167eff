/*
 * Turns a number into a value by looking it up on a curve of sorted keys. A change of the observed
 * number reaches OnSourceValueChanged, which evaluates the curve and hands the result to SetValue,
 * so this object's own observers hear only of real changes. New keys and changed switches take the
 * same path through Refresh. A float and an int source share that path, and attaching either one
 * lets go of the one before.
 */
#pragma once

#include "kit/values/ObservableValue.h"
#include "platform/base/Random.h"

namespace kavrel::Lanthorn {

/// A value that follows a curve of keys over an observed number, which it keeps alive.
template <class T>
class VariationalValue final : public ObservableValue<T> {
public:
    using Keys = std::vector<KeyValue<T>>;
    template <class Number>
    using Source = std::shared_ptr<ObservableValue<Number>>;

    /// Without a source it stays at the value of the first key given. Throws when there is none.
    explicit VariationalValue(Keys curve, bool interpolate = true, bool loop = false)
        : ObservableValue<T>(curve.at(0).value), _interpolate(interpolate), _loop(loop) {
        // The base has already copied its value out of the curve, so the curve can be moved now.
        // No source is set yet, so the value stays as it is.
        ChangeKeys(std::move(curve));
    }
    VariationalValue(Keys curve, Source<float> observed, bool interpolate = true, bool loop = false)
        : VariationalValue(std::move(curve), interpolate, loop) {
        // The keys must be in place by now, because registering evaluates them at once.
        SetObservedValue(std::move(observed));
    }
    VariationalValue(Keys curve, Source<int> observed, bool interpolate = true, bool loop = false)
        : VariationalValue(std::move(curve), interpolate, loop) {
        SetObservedIntValue(std::move(observed));
    }
    // The source may outlive this object, and the observer it holds captures a bare pointer to it.
    ~VariationalValue() override { Detach(); }

    /// Starts at the smallest key. Null when there are no keys.
    static std::unique_ptr<VariationalValue> From(Keys curve) {
        std::stable_sort(curve.begin(), curve.end());
        return curve.empty() ? nullptr : std::make_unique<VariationalValue>(std::move(curve));
    }

    bool interpolate() const { return _interpolate; }
    bool loop() const { return _loop; }
    void SetInterpolate(bool on) {
        if (std::exchange(_interpolate, on) != on) Refresh();
    }
    void SetLoop(bool on) {
        if (std::exchange(_loop, on) != on) Refresh();
    }

    void ChangeKeys(Keys newKeys) {
        // An empty list becomes one default key, because Evaluate and Sample read front() and
        // back() without a test.
        keys = newKeys.empty() ? Keys(1) : std::move(newKeys);
        std::stable_sort(keys.begin(), keys.end());
        Refresh();
    }

    void Refresh() {
        if (source) OnSourceValueChanged(source->GetValue());
        if (intSource) OnSourceValueChanged(static_cast<float>(intSource->GetValue()));
    }

    void SetObservedValue(Source<float> observed) { Attach(source, std::move(observed)); }
    void SetObservedIntValue(Source<int> observed) { Attach(intSource, std::move(observed)); }

    T Evaluate(float at) const {
        if (_loop) at = Wrap(at);
        if (at <= keys.front().key) return keys.front().value;
        if (at >= keys.back().key) return keys.back().value;
        const auto next =
            std::find_if(keys.begin() + 1, keys.end(), [at](const auto& key) { return at < key.key; });
        // A NaN passes both tests above and finds no key above it, so it takes the first value.
        return next == keys.end() ? keys.front().value : Between(next[-1], *next, at);
    }
    T Sample() const { return Evaluate(Random::Range(keys.front().key, keys.back().key)); }

private:
    /// Above the keys it wraps round; below them it is mirrored.
    float Wrap(float at) const {
        const float first = keys.front().key;
        // With keys from 0 to 10, 12 becomes 2 and -3 becomes 3. With a single key the remainder
        // is NaN, which Evaluate turns into the first value.
        const float beyond = std::fmod(at - first, keys.back().key - first);
        return at < first ? first - beyond : at > keys.back().key ? first + beyond : at;
    }

    T Between(const KeyValue<T>& a, const KeyValue<T>& b, float at) const {
        // Only a type that stays itself when scaled has values in between: an int steps.
        if constexpr (requires {
                          { a.value + (b.value - a.value) * at } -> std::same_as<T>;
                      }) {
            // Between 10 at key 0 and 20 at key 10, a number of 5 gives 15. The divisor is not
            // zero, since b is the first key above the number.
            if (_interpolate) return a.value + (b.value - a.value) * ((at - a.key) / (b.key - a.key));
        }
        return a.value;
    }

    template <class Number>
    void Attach(Source<Number>& slot, Source<Number> observed) {
        // Empties both slots, whichever is to be filled, so that at most one source drives the
        // value.
        Detach();
        slot = std::move(observed);
        if (slot)
            slot->RegisterObserver(
                {this, [this](Number at) { OnSourceValueChanged(static_cast<float>(at)); }});
    }

    void Detach() {
        // The local pointer keeps the source alive until the observer is removed, even if this
        // object was its last owner.
        if (const auto attached = std::exchange(source, {})) attached->onValueChanged.RemoveAll(this);
        if (const auto attached = std::exchange(intSource, {})) attached->onValueChanged.RemoveAll(this);
    }

    void OnSourceValueChanged(float at) { this->SetValue(Evaluate(at)); }

    Source<float> source;
    Source<int> intSource;
    Keys keys;
    bool _interpolate;
    bool _loop;
};

}  // namespace kavrel::Lanthorn
