/*
 * Keeps typed preferences in memory as one JSON object and writes it out when something has
 * changed. Setters, deletions and holds only raise m_changed; Save clears it and has the file
 * written from Written, which adds the held amounts to a copy. Callers therefore see the current
 * values while the disk may show others.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/base/Math.h"

namespace kavrel {

PreferenceStore::PreferenceStore(std::filesystem::path path) : m_file(std::move(path)) {
    std::optional<Json> values = m_file.Load([](const std::string& text) {
        Json values = Json::Parse(text);
        values.AsObject();
        return values;
    });
    if (values) m_values = std::move(*values);
}

// Each value is stored with its type, as {"float": 3}, since JSON alone cannot tell 3.0 from 3.
const Json* PreferenceStore::Find(std::string_view key, std::string_view type) const {
    const Json* entry = m_values.Find(key);
    return entry ? entry->Find(type) : nullptr;
}

void PreferenceStore::Set(std::string_view key, const char* type, Json value) {
    // An equal value of the same type leaves the flag alone, so Save need not write. Otherwise the
    // whole entry is replaced, and a key has one type at a time.
    if (const Json* old = Find(key, type); old && *old == value) return;
    m_values[key] = Json::Object{{type, std::move(value)}};
    m_changed = true;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key, "int");
    return value && value->IsInteger() ? ToInt(value->AsDouble()) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const Json* value = Find(key, "float");
    return value && value->IsNumber() ? value->AsFloat() : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = Find(key, "string");
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, "float", value); }

void PreferenceStore::Delete(std::string_view key) {
    // Or-ed in, so that deleting an absent key does not hide an earlier change.
    m_changed |=
        std::erase_if(m_values.AsObject(), [&](const auto& entry) { return entry.first == key; }) > 0;
}

bool PreferenceStore::Save() {
    if (!m_changed) return true;
    // Cleared first: what is changed while the file is written, by whoever waits on that write, is kept for
    // the next save.
    m_changed = false;
    if (m_file.WriteMade([this] { return Written(); })) return true;
    m_changed = true;
    return false;
}

std::string PreferenceStore::Written() const {
    if (m_held.empty()) return m_values.Dump();
    Json written = m_values;
    // From 100, a spend of 30 held back leaves 70 in memory and writes 100; a credit of 5 then
    // makes it 75 and 105.
    for (const auto& [key, amount] : m_held) written[key] = Json::Object{{"int", GetInt(key, 0) + amount}};
    return written.Dump();
}

void PreferenceStore::HoldBack(std::string_view key, int amount) {
    if (const auto held = std::ranges::find(m_held, key, &Held::key); held != m_held.end()) {
        held->amount += amount;
    } else {
        m_held.push_back({std::string(key), amount});
    }
    // The values are untouched, but what Written produces is not, so a save is due.
    m_changed = true;
}

void PreferenceStore::LetGo(std::string_view key, int amount) {
    const auto held = std::ranges::find(m_held, key, &Held::key);
    if (held == m_held.end()) return;
    if ((held->amount -= amount) == 0) m_held.erase(held);
    m_changed = true;
}

}  // namespace kavrel
