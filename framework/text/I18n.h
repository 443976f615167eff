#pragma once

#include <string>
#include <vector>

#include "platform/base/Format.h"
#include "platform/phone/Device.h"

namespace kavrel::inline NarvLib {

/// The texts of the player's language, from a table with one column for each language.
class I18n {
public:
    /// The preference that names a language to use in place of the device's, from the next start on.
    static constexpr std::string_view kOverrideKey = "i18n_override_lang";

    /// A missing key shows as "{key}".
    static std::string GetString(std::string_view key);
    template <class... Values>
    static std::string GetString(std::string_view key, const Values&... values) {
        const std::string* pattern = Find(key);
        return pattern ? Format(*pattern, values...) : GetString(key);
    }

    static const std::string& CurrentLang();
    /// The table's header in lower case, beginning with that of the key column.
    static const std::vector<std::string>& SupportedLanguages();
    static std::string LanguageToString(SystemLanguage language);

    static void LoadLanguage();
    /// A language that the table lacks reads its first.
    static void LoadLanguage(std::string lang, bool isFallback);
    static void Reset() { LoadLanguage(); }

private:
    static const std::string* Find(std::string_view key);
};

}  // namespace kavrel::inline NarvLib
