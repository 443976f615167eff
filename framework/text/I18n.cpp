/*
 * Looks up texts for one language in a tab-separated table. The first lookup loads the table
 * through TheTable(), for the device's language or the one set by preference, and later lookups
 * reuse it. Each LoadLanguage() starts a new table, so pointers and references taken from the old
 * one end with it.
 */
#include "framework/text/I18n.h"

#include <map>

#include "framework/core/NarvLibSettings.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/storage/UserFolder.h"

namespace kavrel::inline NarvLib {

namespace {

struct Table {
    std::string language;
    std::vector<std::string> languages;
    std::map<std::string, std::string, std::less<>> fields;
};

WorldLocal<std::optional<Table>> loaded;

const Table& TheTable() {
    if (!*loaded) I18n::LoadLanguage();
    return **loaded;
}

std::vector<std::string_view> Cells(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return Split(line, '\t');
}

void Fill(Table& table, std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    // Column 0 holds the keys, so the first language is column 1, and max() keeps a match on the
    // key header from choosing 0. With the headers key, english, french and the language french,
    // two entries are stored when the match comes, so `column` is 2.
    size_t column = 1;
    for (const std::string_view header : Cells(lines.at(0))) {
        if (ToLower(header) == table.language) column = std::max<size_t>(table.languages.size(), 1);
        table.languages.push_back(ToLower(header));
    }
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::vector<std::string_view> cells = Cells(line);
        // A row too short for the column is left out, so its key shows in braces. For a repeated
        // key the last row wins.
        if (column < cells.size())
            table.fields[std::string(cells[0])] = ReplaceAll(cells[column], "\\n", "\n");
    }
}

}  // namespace

const std::string* I18n::Find(std::string_view key) {
    const auto found = TheTable().fields.find(key);
    return found == TheTable().fields.end() ? nullptr : &found->second;
}

std::string I18n::GetString(std::string_view key) {
    const std::string* text = Find(key);
    return text ? *text : fmt::format("{{{}}}", key);
}

const std::string& I18n::CurrentLang() { return TheTable().language; }

const std::vector<std::string>& I18n::SupportedLanguages() { return TheTable().languages; }

std::string I18n::LanguageToString(SystemLanguage language) { return ToLower(EnumName(language)); }

void I18n::LoadLanguage() { LoadLanguage(LanguageToString(Device::Facts().language), false); }

void I18n::LoadLanguage(std::string lang, bool isFallback) {
    // Done first, so that without a translation file there is still an empty table and TheTable()
    // does not load again at each lookup.
    Table& table = loaded->emplace();
    table.language = isFallback ? lang : Preferences::GetString(kOverrideKey, lang);

    const Ref<NarvLibSettings> settings = NarvLibSettings::Load();
    if (settings && settings->TranslationFile) return Fill(table, settings->TranslationFile->text);
    table.language = LanguageToString(SystemLanguage::ChineseSimplified);
    Log::Error("No default lang file");
}

}  // namespace kavrel::inline NarvLib
