/*
 * Two appliers that show a skin on something already in place, a renderer or a UI image, while
 * SkinApplier decides when they run.
 */
#pragma once

#include "framework/skins/SkinManager.h"

namespace kavrel {
class Image;
class Renderer;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

class SkinMaterialApplier final : public SkinApplier {
public:
    static void Describe(Type<SkinMaterialApplier>& type);

private:
    void OnSkinUpdate(Ref<SkinItem> skin) override;

    // Assigned through Describe, and used without a null check.
    Ref<Renderer> m_renderer;
};

class SkinUISpriteApplier final : public SkinApplier {
public:
    static void Describe(Type<SkinUISpriteApplier>& type);

private:
    void OnSkinUpdate(Ref<SkinItem> skin) override;

    Ref<Image> m_image;
};

}  // namespace kavrel::inline NarvLib
