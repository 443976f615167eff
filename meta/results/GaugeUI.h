#pragma once

#include "platform/base/Curve.h"
#include "platform/scene/Component.h"

namespace kavrel {

class Canvas;
class Image;
class Text;
class UiView;

/// A pointer that swings over coin multipliers. The multiply button takes the one under it.
class GaugeUI final : public Component {
public:
    /// Covers the pointer's positions from `Min` up to, but not including, `Max`.
    struct GaugeSlot {
        static void Describe(Type<GaugeSlot>& type);

        float Min = 0;
        float Max = 0;
        float Multiplier = 1;
    };

    static void Describe(Type<GaugeUI>& type);

    /// Cleared each time the view shows.
    bool Paused = true;

    /// The last one, where none covers the pointer.
    const GaugeSlot& GetCurrentSlot() const;

private:
    void Wake() override;
    void Update() override;
    void OnDestroy() override { Destroy(m_currentTex); }
    void MakeGradientTexture();
    /// Swings between 0 and 1.
    float Position() const { return 1 - std::abs(Repeat(m_ratio, 2) - 1); }

    Ref<Canvas> m_owningCanvas;
    float m_minAngle = 0;
    float m_maxAngle = 0;
    Ref<Image> m_gaugeImage;
    Ref<Image> m_pointer;
    std::vector<GaugeSlot> m_gaugeDefinition;
    Gradient m_gradient;
    Ref<Text> m_priceText;
    Ref<UiView> m_uiView;

    float m_ratio = 0;
    Ref<Object> m_currentTex;
};

}  // namespace kavrel
