#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace kavrel {
class Text;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// Fills the text beside it from a source in which each <i18n="key"> stands for that key's translation. In
/// data, "key" is short for a source that is one such tag.
class TranslateTMP final : public Component {
public:
    static void Describe(Type<TranslateTMP>& type);

    static std::string GetI18nKey(std::string_view key);
    static std::string Translate(std::string_view source);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    /// `refreshTMP` has the text's mesh made now, not when it is next drawn.
    void Refresh(bool refreshTMP = false);

private:
    void OnEnable() override;

    std::string m_text;
    Ref<Text> textComponent;
};

}  // namespace kavrel::inline NarvLib
