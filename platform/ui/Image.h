#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace kavrel {

class Texture;

/// The round ones start at twelve o'clock.
enum class ImageFill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Counterclockwise };

/// A sprite, sliced if it has a border. Without one, a plain colour.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Ref<Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite) { Change(m_sprite, sprite); }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }

    /// What a straight fill leaves of the rectangle.
    Rect FilledPart() const;

private:
    void Build(UiMesh& mesh, detail::Atlas& atlas, float pixelsPerUnit) override;
    void AddSlices(UiMesh& mesh, Rect area, Rect uv, float borderScale) const;
    float BorderScale(Vector2 size) const;
    void CutToFill(UiMesh& mesh) const;

    Ref<Sprite> m_sprite;
    bool m_keepAspect = false;
    float m_borderScale = 1;
    ImageFill m_fill = ImageFill::Whole;
    float m_fillAmount = 1;
};

/// A whole texture, such as one that a camera draws into. Without one, nothing.
class RawImage final : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    Ref<Texture> GetTexture() const { return m_texture; }
    void SetTexture(Ref<Texture> texture) { Change(m_texture, texture); }
    const gl::Texture* OwnTexture() const override;

private:
    void Build(UiMesh& mesh, detail::Atlas& atlas, float pixelsPerUnit) override;

    Ref<Texture> m_texture;
};

}  // namespace kavrel
