#pragma once

#include "kit/values/Curves.h"
#include "platform/base/Curve.h"
#include "platform/ui/Graphic.h"

namespace kavrel::Lanthorn {
namespace Internal::UIEssentials {

/// One thing that is done to each character as it comes in.
struct LivingProperty {
    enum class Axis { X, Y, XY };

    static void Describe(Type<LivingProperty>& type);

    /// "Scale", "Offset" or "Alpha"; any other does nothing.
    std::string name;
    CurveShape curveModifier = CurveShape::CardSin;
    bool useCustomCurve = false;
    Curve customCurve;
    Axis axis = Axis::Y;
    float amplitude = 1;

    void ApplyTransform(float rate, Vector3 center, UiVertex& uiVertex) const;
};

}  // namespace Internal::UIEssentials

/// Brings the characters of a text in one after another as `rate` goes from 0 to 1, and out again from 1
/// to 2.
class LivingText final : public MeshEffect {
public:
    static void Describe(Type<LivingText>& type);

    /// Call `SetDirty` after changing them.
    std::vector<Internal::UIEssentials::LivingProperty> properties;

    float rate() const { return _rate; }
    void SetRate(float value);
    /// How far each character lags behind the one before it, from 0 to 1.
    float characterOffset() const { return _characterOffset; }
    void SetCharacterOffset(float value);

    void ModifyMesh(UiMesh& mesh) override;

private:
    float GetRate(int charIndex, int charCount) const;

    float _rate = 0;
    float _characterOffset = 0.1f;
};

}  // namespace kavrel::Lanthorn
