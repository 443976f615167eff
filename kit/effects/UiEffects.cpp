#include "kit/effects/UiEffects.h"

#include "platform/render/Material.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel::Lanthorn {

void JuicyButton::Describe(Type<JuicyButton>& type) {
    type.Base<Button>()
        .Field("haptic", &JuicyButton::haptic)
        .Field("pulsor", &JuicyButton::pulsor)
        .Field("pulsePeriod", &JuicyButton::pulsePeriod)
        .Field("pulseAmplitude", &JuicyButton::pulseAmplitude)
        .Field("_shining", &JuicyButton::_shining)
        .Method("SetPulsing", &JuicyButton::SetPulsing)
        .Method("SetShining", &JuicyButton::SetShining);
}

void JuicyButton::SetPulsing(bool pulsing) {
    if (pulsing == isPulsing()) return;
    pulsor = pulsing ? 0 : -1;
    lastScale = Owner().LocalScale();
}

void JuicyButton::SetShining(bool shining) {
    if (std::exchange(_shining, shining) == shining) return;
    if (const Ref<Material> material = TargetGraphic()->material) material->SetFloat("_ShineUI", shining);
}

void JuicyButton::Wake() {
    onClick.Add(this, [this] {
        haptic.Play();
        OnClick();
    });
}

void JuicyButton::Update() {
    if (!isPulsing()) return;
    // A scale that someone else has set becomes the one to pulse around.
    const Vector3 scale = Owner().LocalScale();
    const Vector3 base = SqrLength(scale - lastScale) < 1e-10f ? scale / PulseFactor() : scale;
    pulsor += Time::Delta() * 2 * kPi / pulsePeriod;
    lastScale = base * PulseFactor();
    Owner().SetLocalScale(lastScale);
}

void SmoothOutline::Describe(Type<SmoothOutline>& type) {
    type.Base<Shadow>()
        .Field("resolution", &SmoothOutline::resolution)
        .Field("effectOffset", &SmoothOutline::effectOffset);
}

void SmoothOutline::ModifyMesh(UiMesh& mesh) {
    const size_t count = mesh.vertices.size();
    for (int i = 0; i < resolution; ++i) {
        const float angle = static_cast<float>(i) * kPi * 2 / static_cast<float>(resolution);
        ApplyShadow(mesh, i * count,
                    effectOffset + effectDistance * Vector2(std::cos(angle), std::sin(angle)));
    }
}

}  // namespace kavrel::Lanthorn
