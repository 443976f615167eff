/*
 * Carries theme changes to the handlers that show them. The manager keeps one list of handlers
 * that follow CurrentTheme, joined in OnEnable() and left in OnDisable(), and a further list for
 * each theme set by hand. SetNewTheme() reaches the first list only, NotifyThemeChange() also the
 * one of the given theme.
 */
#include "framework/themes/Theme.h"

#include "platform/base/Log.h"

namespace kavrel::inline NarvLib {

const FieldInfo* ThemeProperty::Find(const Theme& theme) const {
    const FieldInfo* field = theme.GetType().FindField(FieldName);
    if (!field) Log::Error("Theme property {} not found!", FieldName);
    return field;
}

void ThemeHandler::Describe(Type<ThemeHandler>& type) {
    type.Field("m_useCurrentTheme", &ThemeHandler::m_useCurrentTheme);
}

void ThemeHandler::OnEnable() {
    if (m_useCurrentTheme) SingletonHelper::Get<ThemeManager>()->RegisterAutoThemeHandler(this);
}

void ThemeHandler::OnDisable() {
    const auto manager = SingletonHelper::Get<ThemeManager>();
    if (manager && m_useCurrentTheme) manager->UnregisterAutoThemeHandler(this);
}

void ThemeHandler::SetManualTheme(Ref<Theme> theme) {
    ThemeManager& manager = *SingletonHelper::Get<ThemeManager>();
    // Must come before m_currentTheme is overwritten, as the old theme is the key to the list that
    // holds this handler. Setting the same theme twice thus leaves one entry.
    if (m_currentTheme) manager.RemoveManualThemeHandler(m_currentTheme, this);
    m_currentTheme = theme;
    OnThemeUpdate(*theme);
    manager.AddManualThemeHandler(theme, this);
}

void ThemeManager::Describe(Type<ThemeManager>& type) {
    type.WakeOrder(-9000).Field("CurrentTheme", &ThemeManager::CurrentTheme);
}

void ThemeManager::SetNewTheme(Ref<Theme> theme) {
    // exchange() stores the theme before the handlers run, so they already find it in
    // CurrentTheme. Setting the current theme again applies nothing.
    if (std::exchange(CurrentTheme, theme) != theme) Apply(theme, m_autoThemeHandlers);
}

void ThemeManager::NotifyThemeChange(Ref<Theme> theme) {
    if (theme == CurrentTheme) Apply(theme, m_autoThemeHandlers);
    Apply(theme, m_manualThemeHandlers[theme]);
}

void ThemeManager::RemoveFirst(Handlers& handlers, Ref<ThemeHandler> handler) {
    if (const auto found = std::ranges::find(handlers, handler); found != handlers.end())
        handlers.erase(found);
}

// Takes the list by value, because a handler may register or unregister others from
// OnThemeUpdate(), which would upset a loop over the live list.
void ThemeManager::Apply(Ref<Theme> theme, Handlers handlers) {
    for (const Ref<ThemeHandler> handler : handlers) {
        if (handler && theme) handler->OnThemeUpdate(*theme);
    }
}

}  // namespace kavrel::inline NarvLib
