/*
 * Copies single values of a theme to shader values, materials, colours, sprites or the sky.
 * Handlers built on PropertyThemeHandler share its OnThemeUpdate() and differ in Target(), which
 * tells where the value goes. The others assign to their one place themselves through GetValue(),
 * so a missing field leaves the place as it was and a field of another type throws.
 */
#include "framework/themes/ThemeHandlers.h"

#include "platform/assets/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/render/Rendering.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace kavrel::inline NarvLib {

void PropertyThemeHandler::Describe(Type<PropertyThemeHandler>& type) {
    type.Base<ThemeHandler>()
        .Field("m_propertyName", &PropertyThemeHandler::m_propertyName)
        .Field("m_propertyValue", &PropertyThemeHandler::m_propertyValue);
}

void PropertyThemeHandler::OnThemeUpdate(Theme& theme) {
    const FieldInfo* field = m_propertyValue.Find(theme);
    if (!field) return;
    const NameId name(m_propertyName);
    // In() gives null for a field of another type, so at most one of the three branches applies.
    // Target() is called only once there is a value to set, so no material is copied for nothing.
    if (const Color* color = field->In<Color>(theme)) Target().SetColor(name, *color);
    if (const float* number = field->In<float>(theme)) Target().SetFloat(name, *number);
    // A null texture is passed over, and the shader value stays as it was.
    if (const auto* texture = field->In<Ref<Texture>>(theme); texture && *texture)
        Target().SetTexture(name, *texture);
}

void MaterialPropertyThemeHandler::Describe(Type<MaterialPropertyThemeHandler>& type) {
    type.Base<PropertyThemeHandler>()
        .Field("m_renderer", &MaterialPropertyThemeHandler::m_renderer)
        .Field("m_copyMaterial", &MaterialPropertyThemeHandler::m_copyMaterial);
}

ShaderValues& MaterialPropertyThemeHandler::Target() {
    // Without the copy the renderer must have a material, since the shared one is dereferenced
    // here.
    return m_copyMaterial ? m_renderer->OwnMaterial() : *m_renderer->material;
}

void UIMaterialPropertyThemeHandler::Describe(Type<UIMaterialPropertyThemeHandler>& type) {
    type.Base<PropertyThemeHandler>()
        .Field("m_graphic", &UIMaterialPropertyThemeHandler::m_graphic)
        .Field("m_copyMaterial", &UIMaterialPropertyThemeHandler::m_copyMaterial);
}

ShaderValues& UIMaterialPropertyThemeHandler::Target() {
    const Ref<Material> shared =
        m_graphic->material ? m_graphic->material : Assets::Load<Material>("materials/ui/plain");
    // The change then reaches whatever else uses this material. For a graphic without one, that is
    // the loaded plain material itself.
    if (!m_copyMaterial) return *shared;
    // Made at the first update that has a value, then kept, so later updates write to the same
    // copy instead of leaving one behind each time.
    if (!m_materialCopy) m_graphic->material = m_materialCopy = Assets::Copy(shared);
    return *m_materialCopy;
}

// Only the copy belongs to this handler; the material it was made from stays.
void UIMaterialPropertyThemeHandler::OnDestroy() { Destroy(m_materialCopy); }

// The globals are shared, so of several handlers that name the same property, the last to update
// decides the value.
ShaderValues& UniformPropertyThemeHandler::Target() { return World::Get<Rendering>().globals; }

void MaterialThemeHandler::Describe(Type<MaterialThemeHandler>& type) {
    type.Base<ThemeHandler>()
        .Field("m_renderer", &MaterialThemeHandler::m_renderer)
        .Field("m_material", &MaterialThemeHandler::m_material);
}

void MaterialThemeHandler::OnThemeUpdate(Theme& theme) {
    // The test asks whether the theme has the field, not whether the material is set: a field
    // holding a null material still replaces the renderer's.
    if (const auto value = m_material.GetValue<Ref<Material>>(theme)) m_renderer->material = *value;
}

void UIMaterialThemeHandler::Describe(Type<UIMaterialThemeHandler>& type) {
    type.Base<ThemeHandler>()
        .Field("m_graphic", &UIMaterialThemeHandler::m_graphic)
        .Field("m_material", &UIMaterialThemeHandler::m_material);
}

void UIMaterialThemeHandler::OnThemeUpdate(Theme& theme) {
    if (const auto value = m_material.GetValue<Ref<Material>>(theme)) m_graphic->material = *value;
}

void UIGraphicColorThemeHandler::Describe(Type<UIGraphicColorThemeHandler>& type) {
    type.Base<ThemeHandler>()
        .Field("m_graphic", &UIGraphicColorThemeHandler::m_graphic)
        .Field("m_color", &UIGraphicColorThemeHandler::m_color);
}

void UIGraphicColorThemeHandler::OnThemeUpdate(Theme& theme) {
    if (const auto value = m_color.GetValue<Color>(theme)) m_graphic->SetColor(*value);
}

void UISpriteThemeHandler::Describe(Type<UISpriteThemeHandler>& type) {
    type.Base<ThemeHandler>()
        .Field("m_image", &UISpriteThemeHandler::m_image)
        .Field("m_sprite", &UISpriteThemeHandler::m_sprite);
}

void UISpriteThemeHandler::OnThemeUpdate(Theme& theme) {
    // As with materials, a null sprite in the theme is passed on to the image.
    if (const auto value = m_sprite.GetValue<Ref<Sprite>>(theme)) m_image->SetSprite(*value);
}

void SkyBoxThemeChanger::Describe(Type<SkyBoxThemeChanger>& type) {
    type.Base<ThemeHandler>().Field("m_material", &SkyBoxThemeChanger::m_material);
}

void SkyBoxThemeChanger::OnThemeUpdate(Theme& theme) {
    // The sky belongs to the world's Rendering, so this handler needs no reference to a component.
    if (const auto value = m_material.GetValue<Ref<Material>>(theme))
        World::Get<Rendering>().atmosphere.sky = *value;
}

}  // namespace kavrel::inline NarvLib
