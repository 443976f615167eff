#pragma once

#include "framework/themes/Theme.h"

namespace kavrel {
class Graphic;
class Image;
class Material;
class Renderer;
class ShaderValues;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// Sets a shader value to a colour, a texture or a float of the theme. Values of other types change nothing.
class PropertyThemeHandler : public ThemeHandler {
public:
    static void Describe(Type<PropertyThemeHandler>& type);
    void OnThemeUpdate(Theme& theme) final;

private:
    virtual ShaderValues& Target() = 0;

    std::string m_propertyName;
    ThemeProperty m_propertyValue;
};

class MaterialPropertyThemeHandler final : public PropertyThemeHandler {
public:
    static void Describe(Type<MaterialPropertyThemeHandler>& type);

private:
    ShaderValues& Target() override;

    Ref<Renderer> m_renderer;
    /// Otherwise everything that shares the material changes too.
    bool m_copyMaterial = false;
};

/// A graphic without a material counts as having the plain one.
class UIMaterialPropertyThemeHandler final : public PropertyThemeHandler {
public:
    static void Describe(Type<UIMaterialPropertyThemeHandler>& type);

private:
    ShaderValues& Target() override;
    void OnDestroy() override;

    Ref<Graphic> m_graphic;
    bool m_copyMaterial = false;
    Ref<Material> m_materialCopy;
};

/// Sets a value that all shaders see.
class UniformPropertyThemeHandler final : public PropertyThemeHandler {
    ShaderValues& Target() override;
};

class MaterialThemeHandler final : public ThemeHandler {
public:
    static void Describe(Type<MaterialThemeHandler>& type);
    void OnThemeUpdate(Theme& theme) override;

private:
    Ref<Renderer> m_renderer;
    ThemeProperty m_material;
};

class UIMaterialThemeHandler final : public ThemeHandler {
public:
    static void Describe(Type<UIMaterialThemeHandler>& type);
    void OnThemeUpdate(Theme& theme) override;

private:
    Ref<Graphic> m_graphic;
    ThemeProperty m_material;
};

class UIGraphicColorThemeHandler final : public ThemeHandler {
public:
    static void Describe(Type<UIGraphicColorThemeHandler>& type);
    void OnThemeUpdate(Theme& theme) override;

private:
    Ref<Graphic> m_graphic;
    ThemeProperty m_color;
};

class UISpriteThemeHandler final : public ThemeHandler {
public:
    static void Describe(Type<UISpriteThemeHandler>& type);
    void OnThemeUpdate(Theme& theme) override;

private:
    Ref<Image> m_image;
    ThemeProperty m_sprite;
};

class SkyBoxThemeChanger final : public ThemeHandler {
public:
    static void Describe(Type<SkyBoxThemeChanger>& type);
    void OnThemeUpdate(Theme& theme) override;

private:
    ThemeProperty m_material;
};

}  // namespace kavrel::inline NarvLib
