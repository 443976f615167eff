/*
 * Makes buttons pulse, shine and vibrate, and draws a soft outline under a graphic. The pulse runs
 * on two pieces of state, a phase and the scale last written; Update uses both to find the resting
 * scale again in each frame. The shine is a flag copied to the graphic's material when it changes.
 * JuicyButton adds a click listener on top, while SmoothOutline stands apart and works on the mesh
 * alone.
 */
#include "kit/effects/UiEffects.h"

#include "kit/effects/ShaderProperties.h"
#include "platform/render/Material.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel::Lanthorn {

void LivelyButton::Describe(Type<LivelyButton>& type) {
    type.Base<Button>()
        .Field("pulsor", &LivelyButton::pulsor)
        .Field("pulsePeriod", &LivelyButton::pulsePeriod)
        .Field("pulseAmplitude", &LivelyButton::pulseAmplitude)
        .Field("_shining", &LivelyButton::_shining)
        .Method("SetPulsing", &LivelyButton::SetPulsing)
        .Method("SetShining", &LivelyButton::SetShining);
}

void LivelyButton::SetPulsing(bool pulsing) {
    if (pulsing == isPulsing()) return;
    pulsor = pulsing ? 0 : -1;
    // With the phase at 0 the pulse factor is 1, so the first Update takes the present scale as
    // its base.
    lastScale = Owner().LocalScale();
}

void LivelyButton::SetShining(bool shining) {
    // The flag changes even when the graphic has no material to write to.
    if (std::exchange(_shining, shining) == shining) return;
    if (const Ref<Material> material = TargetGraphic()->material)
        material->SetFloat(ShaderProperties::ShineUI, shining);
}

// A graphic without a material of its own draws with the plain one, and never shines.
void LivelyButton::OnCreated() {
    static constexpr std::array kShiny{ShaderProperties::ShineUI};
    const Ref<Graphic> graphic = TargetGraphic();
    if (graphic && graphic->material) graphic->material->Require(kShiny, Path());
}

void LivelyButton::Update() {
    if (!isPulsing()) return;
    // A scale that someone else has set becomes the one to pulse around.
    const Vector3 scale = Owner().LocalScale();
    // The old factor has to be divided out before the phase moves on. With an amplitude of 0.05, a
    // scale of 1.05 written at the peak gives back a base of 1.
    const Vector3 base = SqrLength(scale - lastScale) < 1e-10f ? scale / PulseFactor() : scale;
    pulsor += Time::Delta() * 2 * kPi / pulsePeriod;
    lastScale = base * PulseFactor();
    Owner().SetLocalScale(lastScale);
}

void JuicyButton::Describe(Type<JuicyButton>& type) {
    type.Base<LivelyButton>().Field("haptic", &JuicyButton::haptic);
}

// A subclass that overrides Wake must call this one, or its clicks give neither haptic nor
// OnClick.
void JuicyButton::Wake() {
    onClick.Add(this, [this] {
        haptic.Play();
        OnClick();
    });
}

void SmoothOutline::Describe(Type<SmoothOutline>& type) {
    type.Base<Shadow>()
        .Field("resolution", &SmoothOutline::resolution)
        .Field("effectOffset", &SmoothOutline::effectOffset);
}

void SmoothOutline::ModifyMesh(UiMesh& mesh) {
    // Taken once, before the loop, so that the starts step by the original size: 4 vertices give
    // 0, 4, 8 and so on.
    const size_t count = mesh.vertices.size();
    for (int i = 0; i < resolution; ++i) {
        // A resolution of 16 puts the copies 22.5 degrees apart; 0 or less leaves the mesh as it
        // was.
        const float angle = static_cast<float>(i) * kPi * 2 / static_cast<float>(resolution);
        ApplyShadow(mesh, i * count,
                    effectOffset + effectDistance * Vector2(std::cos(angle), std::sin(angle)));
    }
}

}  // namespace kavrel::Lanthorn
