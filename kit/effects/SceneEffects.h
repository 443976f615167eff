#pragma once

#include "kit/core/Recyclable.h"
#include "platform/base/Color.h"

namespace kavrel {

class Renderer;
class TextMesh;

namespace Lanthorn {

/// Sizes the text mesh beside it so that its text spans a width. A size is 100 times the character size.
class Text3D final : public Component {
public:
    static void Describe(Type<Text3D>& type);

    float maxWidth() const { return _maxWidth; }
    float minFontSize() const { return _minFontSize; }
    float maxFontSize() const { return _maxFontSize; }
    void SetMaxWidth(float width) { Change(_maxWidth, width); }
    void SetMinFontSize(float size) { Change(_minFontSize, size); }
    void SetMaxFontSize(float size) { Change(_maxFontSize, size); }

    const std::string& GetText() const;
    void SetText(std::string_view text);
    Color GetColor() const;
    void SetColor(Color color);

private:
    void Wake() override { Refit(); }
    void OnEnable() override;
    void OnDisable() override;
    TextMesh& textMesh() const;
    void Change(float& field, float value);
    void Refit();

    float _maxWidth = 1;
    float _minFontSize = 0.5f;
    float _maxFontSize = 1;
};

/// Turns its object to each camera, only for as long as that camera draws the renderer on or under it.
class AlwaysFaceCamera final : public Component {
private:
    void Wake() override;

    std::optional<Quaternion> preRenderRotation;
};

/// A coloured spot to drop in the scene while debugging.
class Marker final : public Recyclable<Marker> {
public:
    static void Spot(Vector3 position, float scale, Color color) { Get()->Setup(position, scale, color); }
    static void Clear();

    void Setup(Vector3 position, float scale, Color color);

private:
    void OnSetup() override;
    void OnWake(const Arguments&) override;
    void OnKill() override;

    Ref<Renderer> meshRenderer;
};

}  // namespace Lanthorn
}  // namespace kavrel
