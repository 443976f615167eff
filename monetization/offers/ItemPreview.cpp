/*
 * Puts the model of an item into a picture by drawing it with the shared UI3DCamera into a texture
 * of its own. Init has to come first, and Render draws whatever Show chose last.
 */
#include "monetization/offers/ItemPreview.h"

#include "framework/shop/UI3DCamera.h"
#include "platform/assets/Assets.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace kavrel {

void ItemPreview::Init(Ref<RenderTexture> texture, RawImage& image) {
    m_texture = Assets::Copy(texture);
    image.SetTexture(m_texture);
}

void ItemPreview::Show(Ref<GItem> item, bool disableComponents) {
    // The old model goes before the checks, so an empty item clears the picture. An item without a
    // PreviewObject is still remembered by Item(), but Render draws nothing.
    Destroy(std::exchange(m_model, {}));
    m_item = item;
    if (!item || !item->PreviewObject) return;
    m_model = Instantiate(item->PreviewObject, {.rotation = Euler(item->PreviewStartRotation)});
    SingletonHelper::Get<UI3DCamera>()->InitObject(m_model, disableComponents);
}

void ItemPreview::Render(Vector3 offset, float rotationSpeed) const {
    const Ref<UI3DCamera> camera = SingletonHelper::Get<UI3DCamera>();
    if (!m_model || !camera) return;
    camera->Render(m_model, m_texture, offset, m_item->PreviewRotateAxis, rotationSpeed,
                   m_item->PreviewCameraDistance, 1);
}

}  // namespace kavrel
