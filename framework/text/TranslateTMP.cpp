/*
 * Keeps a source text with translation tags and writes its translation into the Text component of
 * the same object. SetText() and OnEnable() both end in Refresh(), which translates the whole
 * source anew.
 */
#include "framework/text/TranslateTMP.h"

#include "framework/text/I18n.h"
#include "platform/base/Pattern.h"
#include "platform/scene/Type.h"
#include "platform/ui/Text.h"

namespace kavrel::inline NarvLib {

void TranslateTMP::Describe(Type<TranslateTMP>& type) {
    type.Field("m_text", &TranslateTMP::m_text)
        .Setter<std::string>(
            "key", [](TranslateTMP& self, const std::string& key) { self.SetText(GetI18nKey(key)); });
}

std::string TranslateTMP::GetI18nKey(std::string_view key) { return "<i18n=\"" + std::string(key) + "\">"; }

void TranslateTMP::OnEnable() {
    textComponent = Owner().GetComponent<Text>();
    Refresh();
}

void TranslateTMP::SetText(std::string text) {
    m_text = std::move(text);
    Refresh();
}

void TranslateTMP::Refresh(bool refreshTMP) {
    // Before the first OnEnable() there is no component to fill, and the source waits in m_text.
    if (!textComponent) return;
    textComponent->SetText(Translate(m_text));
    if (refreshTMP) textComponent->GetMesh();
}

std::string TranslateTMP::Translate(std::string_view source) {
    // Only word characters make a key, so a tag for menu.play stays in the text as it is.
    static const Pattern kTag(R"re(<i18n="(\w+)">)re");
    return kTag.Replace(source, [](const Pattern::Match& tag) { return I18n::GetString(tag[1]); });
}

}  // namespace kavrel::inline NarvLib
