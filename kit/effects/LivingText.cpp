#include "kit/effects/LivingText.h"

#include "platform/scene/Type.h"

namespace kavrel::Lanthorn {
namespace Internal::UIEssentials {

void LivingProperty::Describe(Type<LivingProperty>& type) {
    type.Field("name", &LivingProperty::name)
        .Field("curveModifier", &LivingProperty::curveModifier)
        .Field("useCustomCurve", &LivingProperty::useCustomCurve)
        .Field("customCurve", &LivingProperty::customCurve)
        .Field("axis", &LivingProperty::axis)
        .Field("amplitude", &LivingProperty::amplitude);
}

void LivingProperty::ApplyTransform(float rate, Vector3 center, UiVertex& uiVertex) const {
    const float amount = useCustomCurve ? customCurve.Evaluate(rate) : Curves::Apply(curveModifier, rate);
    if (name == "Alpha") uiVertex.color.a = static_cast<uint8_t>(RoundToInt(Clamp01(amount) * 255));
    for (const int coordinate : {0, 1}) {
        if (axis == (coordinate == 0 ? Axis::Y : Axis::X)) continue;
        float& position = uiVertex.position[coordinate];
        if (name == "Scale") position = LerpUnclamped(center[coordinate], position, amount * amplitude);
        if (name == "Offset") position += amount * amplitude;
    }
}

}  // namespace Internal::UIEssentials

void LivingText::Describe(Type<LivingText>& type) {
    type.Field("properties", &LivingText::properties)
        .Field("_rate", &LivingText::_rate)
        .Field("_characterOffset", &LivingText::_characterOffset)
        .Method("SetRate", &LivingText::SetRate);
}

void LivingText::SetRate(float value) {
    if (value == _rate) return;
    _rate = Clamp(value, 0, 2);
    SetDirty();
}

void LivingText::SetCharacterOffset(float value) {
    if (value == _characterOffset) return;
    _characterOffset = Clamp01(value);
    SetDirty();
}

void LivingText::ModifyMesh(UiMesh& mesh) {
    const int count = static_cast<int>(mesh.vertices.size() / 4);
    for (int index = 0; index < count; ++index) {
        const std::span<UiVertex> quad = std::span(mesh.vertices).subspan(index * 4, 4);
        const Vector3 center =
            (quad[0].position + quad[1].position + quad[2].position + quad[3].position) / 4.0f;
        for (UiVertex& vertex : quad) {
            for (const auto& property : properties)
                property.ApplyTransform(GetRate(index, count), center, vertex);
        }
    }
}

float LivingText::GetRate(int charIndex, int charCount) const {
    const auto last = static_cast<float>(charCount - 1);
    const bool leaving = _rate > 1;
    const float wave = leaving ? 2 - _rate : _rate;
    const float place = leaving ? last - static_cast<float>(charIndex) : static_cast<float>(charIndex);
    return Clamp01(wave * (1 + _characterOffset * last) - _characterOffset * place);
}

}  // namespace kavrel::Lanthorn
