/*
 * Copies the look of the current skin onto a renderer or a UI image each time SkinApplier reports
 * one.
 */
#include "framework/skins/SkinAppliers.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"

namespace kavrel::inline NarvLib {

void SkinMaterialApplier::Describe(Type<SkinMaterialApplier>& type) {
    type.Base<SkinApplier>().Field("m_renderer", &SkinMaterialApplier::m_renderer);
}

// The skin needs no null check here, since SkinApplier::OnSkinChanged passes on only non-null
// skins of its own category.
void SkinMaterialApplier::OnSkinUpdate(Ref<SkinItem> skin) { m_renderer->material = skin->Material; }

void SkinUISpriteApplier::Describe(Type<SkinUISpriteApplier>& type) {
    type.Base<SkinApplier>().Field("m_image", &SkinUISpriteApplier::m_image);
}

void SkinUISpriteApplier::OnSkinUpdate(Ref<SkinItem> skin) {
    m_image->SetSprite(skin->Icon);
    m_image->SetColor(skin->IconColor);
}

}  // namespace kavrel::inline NarvLib
