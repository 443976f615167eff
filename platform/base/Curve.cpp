#include "platform/base/Curve.h"

#include "platform/base/Json.h"

namespace kavrel {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Curve Curve::FromJson(const Json& json) {
    if (json.IsNumber()) return Curve({Key{0, json.AsFloat()}});
    std::vector<Key> keys;
    for (const Json& entry : json.AsArray()) {
        const Json::Array& numbers = entry.AsArray();
        if (numbers.size() < 2 || numbers.size() > 4)
            throw DataError("a key is [time, value, slope in, slope out]");
        Key& key = keys.emplace_back(Key{numbers[0].AsFloat(), numbers[1].AsFloat()});
        if (numbers.size() > 2) key.slopeIn = numbers[2].AsFloat();
        if (numbers.size() > 2) key.slopeOut = numbers.back().AsFloat();
    }
    return Curve(std::move(keys));
}

Json Curve::ToJson() const {
    Json::Array keys;
    for (const Key& key : m_keys) {
        Json::Array numbers{key.time, key.value};
        if (key.slopeIn && key.slopeOut) numbers.insert(numbers.end(), {*key.slopeIn, *key.slopeOut});
        keys.emplace_back(std::move(numbers));
    }
    return keys;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == m_keys.end()) return last.value;

    // A cubic Hermite segment, written as the straight line plus what the slopes add to it.
    const float span = next->time - last.time;
    const float straight = (next->value - last.value) / span;
    const float t = (time - last.time) / span;
    const float leaving = last.slopeOut.value_or(straight) - straight;
    const float arriving = next->slopeIn.value_or(straight) - straight;
    return Lerp(last.value, next->value, t) + span * t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

Gradient::Gradient(std::vector<Key> keys) : m_keys(std::move(keys)) {
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Gradient Gradient::FromJson(const Json& json) {
    if (json.IsString()) return Gradient({Key{0, Color::FromJson(json)}});
    std::vector<Key> keys;
    for (const Json& entry : json.AsArray()) {
        if (entry.AsArray().size() != 2) throw DataError("a key is [time, colour]");
        keys.push_back({entry.AsArray()[0].AsFloat(), Color::FromJson(entry.AsArray()[1])});
    }
    return Gradient(std::move(keys));
}

Json Gradient::ToJson() const {
    Json::Array keys;
    for (const Key& key : m_keys) keys.emplace_back(Json::Array{key.time, key.color.ToJson()});
    return keys;
}

Color Gradient::Evaluate(float time) const {
    if (m_keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->color;
    if (next == m_keys.end()) return m_keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace kavrel
