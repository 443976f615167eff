#pragma once

#include <optional>
#include <vector>

#include "platform/base/Color.h"

namespace kavrel {

class Json;

/// A value over time, through keys. It is flat beyond its ends, and 0 when it has none.
class Curve {
public:
    /// Without slopes, the curve runs straight to the next key.
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slopeIn;
        std::optional<float> slopeOut;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    /// Also takes one number, for a constant.
    static Curve FromJson(const Json& json);
    Json ToJson() const;

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

/// A colour over time, blended between keys. It is white when it has none.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);
    static Gradient FromJson(const Json& json);
    Json ToJson() const;

    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

}  // namespace kavrel
