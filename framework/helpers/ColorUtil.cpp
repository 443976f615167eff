/*
 * Converts colours between RGB and HSV, blends them in HSV and bakes gradients into textures.
 * EvaluateHSV finds the two keys around a time and leaves the blend to LerpHSV. Hue is counted in
 * turns, so adding 1 to it changes nothing visible.
 */
#include "framework/helpers/ColorUtil.h"

#include "framework/helpers/Helpers.h"
#include "platform/assets/Assets.h"
#include "platform/base/Format.h"
#include "platform/render/PixelTexture.h"

namespace kavrel::inline NarvLib {

ColorHSV::ColorHSV(Color rgb) : ColorHSV(ColorUtil::ToHSV(rgb)) {}

Color ColorHSV::ToRGB() const {
    const auto channel = [this](float pure) { return ((Clamp01(pure) - 1) * s + 1) * v; };
    return {channel(std::abs(6 * h - 3) - 1), channel(2 - std::abs(6 * h - 2)),
            channel(2 - std::abs(6 * h - 4)), a};
}

std::string ColorHSV::ToString() const {
    return Format("HSVA: ({0:F3}, {1:F3}, {2:F3}, {3:F3})", h, s, v, a);
}

size_t ColorHSV::GetHashCode() const {
    // Colours that Equals calls the same must hash alike. In RGB the hue of a grey, and the hue
    // and saturation of a black, drop out.
    const Color rgb = ToRGB();
    size_t hash = 0;
    for (const float channel : {rgb.r, rgb.g, rgb.b, rgb.a}) hash = hash * 31 + std::hash<float>()(channel);
    return hash;
}

bool ColorHSV::Equals(ColorHSV other) const {
    if (a != other.a || v != other.v) return false;
    return v == 0 || (s == other.s && (s == 0 || h == other.h));
}

ColorHSV ColorUtil::ToHSV(Color rgb) {
    // Two swaps bring the largest channel to q.x, while the third slot carries the hue offset that
    // belongs to that order. Pure green ends as q = (1, 0, -1/3, 0), which gives a hue of 1/3.
    // EPSILON keeps greys and black from dividing by zero.
    const Vector4 p = rgb.g < rgb.b ? Vector4(rgb.b, rgb.g, -1, 2 / 3.f) : Vector4(rgb.g, rgb.b, 0, -1 / 3.f);
    const Vector4 q = rgb.r < p.x ? Vector4(p.x, p.y, p.w, rgb.r) : Vector4(rgb.r, p.y, p.z, p.x);
    const float chroma = q.x - std::min(q.w, q.y);
    return {std::abs((q.w - q.y) / (6 * chroma + EPSILON) + q.z), chroma / (q.x + EPSILON), q.x, rgb.a};
}

ColorHSV ColorUtil::LerpHSV(ColorHSV a, ColorHSV b, float t) {
    const float low = std::min(a.h, b.h);
    const float high = std::max(a.h, b.h);
    // The ends are sorted by hue, so the fraction is turned round when they swap. From 0.9 to 0.1
    // at t = 0.25, u is 0.75 and the hue runs from 1.1 towards 0.9, giving 0.95.
    const float u = a.h <= b.h ? t : 1 - t;
    const float hue =
        high - low > 0.5f ? std::fmod(LerpUnclamped(low + 1, high, u), 1.0f) : LerpUnclamped(low, high, u);
    return {hue, LerpUnclamped(a.s, b.s, t), LerpUnclamped(a.v, b.v, t), LerpUnclamped(a.a, b.a, t)};
}

Ref<Texture> ColorUtil::CreateTexture(const Gradient& gradient, int width) {
    Bitmap row{width, 1};
    for (int i = 0; i < width; ++i) {
        const Color color = gradient.Evaluate(static_cast<float>(i) / width);
        // The colour is stored multiplied by its alpha, and the alpha as evaluated.
        row.pixels.push_back(Color32::From((color * color.a).WithAlpha(color.a)));
    }
    return Assets::Create<PixelTexture>("Gradient", std::move(row));
}

ColorHSV ColorUtil::EvaluateHSV(const Gradient& gradient, float time) {
    const std::vector<Gradient::Key>& keys = gradient.Keys();
    if (keys.size() < 2) throw std::out_of_range("a gradient needs two keys");
    time = Repeat(time, 1);
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time < time) continue;
        // With keys at 0 and 0.5, a time of 1.25 wraps to 0.25 and blends them half and half.
        return LerpHSV(keys[i - 1].color, keys[i].color,
                       NMath::InverseLerpUnclamped(keys[i - 1].time, keys[i].time, time));
    }
    return keys.back().color;
}

}  // namespace kavrel::inline NarvLib
