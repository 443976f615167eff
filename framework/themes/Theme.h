#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/core/Singleton.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

/// The look of a level. A derived class describes its values as fields, which handlers find by name.
class Theme : public Asset {
public:
    static void Describe(Type<Theme>&) {}
};

/// Names one value of a theme. In data it is just that name.
struct ThemeProperty {
    std::string FieldName;

    static ThemeProperty FromJson(const Json& json) { return {json.AsString()}; }
    Json ToJson() const { return FieldName; }

    /// Null, with a logged error, when the theme has no such field.
    const FieldInfo* Find(const Theme& theme) const;
    /// Nothing when the theme has no such field. Throws a DataError when it has one of another type.
    template <class T>
    std::optional<T> GetValue(Theme& theme) const {
        const FieldInfo* field = Find(theme);
        if (!field) return std::nullopt;
        if (const T* value = field->In<T>(theme)) return *value;
        throw DataError("Theme property " + FieldName + " is of another type");
    }
};

/// Copies a value of the theme to some place. It hears only of changes made while it is enabled.
class ThemeHandler : public Component {
public:
    static void Describe(Type<ThemeHandler>& type);

    /// Shows this theme, without changing the current one.
    void SetManualTheme(Ref<Theme> theme);
    virtual void OnThemeUpdate(Theme& theme) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Theme> m_currentTheme;
    bool m_useCurrentTheme = true;
};

class ThemeManager final : public Component {
public:
    static void Describe(Type<ThemeManager>& type);

    Ref<Theme> CurrentTheme;

    void SetNewTheme(Ref<Theme> theme);
    /// Applies a theme again, wherever it shows, after its values have changed.
    void NotifyThemeChange(Ref<Theme> theme);

    void RegisterAutoThemeHandler(Ref<ThemeHandler> handler) { m_autoThemeHandlers.push_back(handler); }
    void UnregisterAutoThemeHandler(Ref<ThemeHandler> handler) { RemoveFirst(m_autoThemeHandlers, handler); }
    void AddManualThemeHandler(Ref<Theme> theme, Ref<ThemeHandler> handler) {
        m_manualThemeHandlers[theme].push_back(handler);
    }
    void RemoveManualThemeHandler(Ref<Theme> theme, Ref<ThemeHandler> handler) {
        RemoveFirst(m_manualThemeHandlers[theme], handler);
    }

private:
    using Handlers = std::vector<Ref<ThemeHandler>>;

    void Wake() override { SingletonHelper::InitSingleton<ThemeManager>(this, true); }
    static void RemoveFirst(Handlers& handlers, Ref<ThemeHandler> handler);
    static void Apply(Ref<Theme> theme, Handlers handlers);

    Handlers m_autoThemeHandlers;
    std::map<Ref<Theme>, Handlers> m_manualThemeHandlers;
};

}  // namespace kavrel::inline NarvLib
