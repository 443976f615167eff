#include "kit/effects/SceneEffects.h"

#include "platform/base/Text.h"
#include "platform/render/Camera.h"
#include "platform/ui/TextMesh.h"

namespace kavrel::Lanthorn {

void Text3D::Describe(Type<Text3D>& type) {
    type.Field("_maxWidth", &Text3D::_maxWidth)
        .Field("_minFontSize", &Text3D::_minFontSize)
        .Field("_maxFontSize", &Text3D::_maxFontSize)
        .Method<std::string>("SetText", &Text3D::SetText)
        .Method("SetColor", &Text3D::SetColor);
}

TextMesh& Text3D::textMesh() const { return *Owner().GetComponent<TextMesh>(); }
const std::string& Text3D::GetText() const { return textMesh().GetText(); }
Color Text3D::GetColor() const { return textMesh().GetColor(); }
void Text3D::SetColor(Color color) { textMesh().SetColor(color); }
void Text3D::OnEnable() { textMesh().SetEnabled(true); }
void Text3D::OnDisable() { textMesh().SetEnabled(false); }

void Text3D::SetText(std::string_view text) {
    textMesh().SetText(text);
    Refit();
}

void Text3D::Change(float& field, float value) {
    if (std::exchange(field, value) != value) Refit();
}

void Text3D::Refit() {
    constexpr float kFontSize = 500;
    float advances = 0;
    for (const char32_t code : DecodeUtf8(GetText())) advances += TextLayout::Advance(code) * kFontSize;
    const float size = advances > 0 ? 1000 * _maxWidth / advances : kInfinity;
    textMesh().fontSize = kFontSize;
    textMesh().characterSize = (size > _maxFontSize ? _maxFontSize : std::max(size, _minFontSize)) * 0.01f;
}

void AlwaysFaceCamera::Wake() {
    Renderer::Watchers& watchers = Owner().GetComponentInChildren<Renderer>(Inactive::Include)->Watch();
    watchers.OnWillRender.Add(this, [this](Camera& camera) {
        if (!IsEnabled()) return;
        preRenderRotation = Owner().Rotation();
        Owner().SetForward(camera.Owner().Forward());
    });
    watchers.OnRendered.Add(this, [this] {
        if (const auto saved = std::exchange(preRenderRotation, {})) Owner().SetRotation(*saved);
    });
}

void Marker::Clear() {
    for (const Ref<Marker> marker : IterActives()) marker->Kill();
}

void Marker::Setup(Vector3 position, float scale, Color color) {
    Owner().SetPosition(position);
    Owner().SetLocalScale(Vector3(scale));
    meshRenderer->OwnMaterial().SetColor(color);
}

void Marker::OnSetup() { meshRenderer = Owner().GetComponent<Renderer>(); }
void Marker::OnWake(const Arguments&) { meshRenderer->SetEnabled(true); }
void Marker::OnKill() { meshRenderer->SetEnabled(false); }

}  // namespace kavrel::Lanthorn
