#pragma once

#include "framework/economy/GItem.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {
class RawImage;
class RenderTexture;
}  // namespace kavrel

namespace kavrel {

/// The model of one item in an offer's picture.
class ItemPreview {
public:
    /// Shows a copy of `texture` in `image`.
    void Init(Ref<RenderTexture> texture, RawImage& image);
    void Show(Ref<GItem> item, bool disableComponents);
    /// Does nothing before there is an item.
    void Render(Vector3 offset, float rotationSpeed) const;
    Ref<GItem> Item() const { return m_item; }

private:
    Ref<RenderTexture> m_texture;
    Ref<SceneObject> m_model;
    Ref<GItem> m_item;
};

}  // namespace kavrel
