/*
 * Holds JSON values and converts them from and to text. Parsing lets nlohmann read the text and
 * send events to Builder, which assembles the value on a stack; writing is done here by recursion,
 * with nlohmann quoting the strings. The typed accessors go through Expect, so a value of the
 * wrong kind throws a DataError that shows what was found.
 */
#include "platform/base/Json.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/Text.h"

namespace kavrel {
namespace {

/// Builds a value from the parser's events.
class Builder {
public:
    Json result;

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    bool number_unsigned(uint64_t value) {
        // Numbers too large for int64_t become doubles and may lose their last digits.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }
    bool key(std::string& name) {
        // Adds the member with a null value, which the next Add replaces. A name given twice makes
        // two members, of which Find returns the first.
        m_open.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& failure) {
        const std::string_view text = failure.what();
        // Leaves out the library's bracketed prefix and limits the length. Throwing here ends the
        // parse at once.
        throw DataError(std::string(text.substr(text.find("] ") + 2, kMaxErrorLength)));
    }

private:
    static constexpr size_t kMaxDepth = 128;
    static constexpr size_t kMaxErrorLength = 200;

    // Puts a finished value where it belongs: it is the result if nothing is open, the next item
    // of an open list, or the value of the last key of an open object.
    bool Add(Json value) {
        if (m_open.empty()) {
            result = std::move(value);
        } else if (m_open.back().IsArray()) {
            m_open.back().AsArray().push_back(std::move(value));
        } else {
            m_open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }
    bool Open(Json container) {
        // Also bounds the recursion of Dump and comparison over parsed values.
        if (m_open.size() >= kMaxDepth) throw DataError("nested too deeply");
        m_open.push_back(std::move(container));
        return true;
    }
    bool Close() {
        // The container leaves the stack before Add, so that it lands in its parent. For
        // {"a":[1]}, closing the list stores it under "a", and closing the object makes it the
        // result.
        Json container = std::move(m_open.back());
        m_open.pop_back();
        return Add(std::move(container));
    }

    // The containers still open, outermost first. A parent does not hold its open child until that
    // child is closed.
    std::vector<Json> m_open;
};

std::string Quote(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character; by default the library
    // would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(int64_t value, IntegerTag) : m_value(value) {}
// Goes through the shortest text, so that 0.1f is kept as 0.1 and not as 0.10000000149011612. If
// that text does not parse, the float is widened directly.
Json::Json(float value) : m_value(ParseNumber<double>(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Object members) : m_value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    // Comments are skipped, and text after the value is a fault. The returned flag is not needed,
    // as parse_error throws.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::string Json::Dump() const {
    if (IsNull()) return "null";
    if (IsBool()) return fmt::to_string(AsBool());
    // Comes before the general number case, as a double cannot hold every integer beyond 2^53.
    if (IsInteger()) return fmt::to_string(AsInteger());
    // JSON has no form for infinity or NaN, so they are written as null.
    if (IsNumber()) return std::isfinite(AsDouble()) ? fmt::to_string(AsDouble()) : "null";
    if (IsString()) return Quote(AsString());

    std::vector<std::string> parts;
    if (IsArray()) {
        for (const Json& item : AsArray()) parts.push_back(item.Dump());
        return fmt::format("[{}]", fmt::join(parts, ","));
    }
    for (const auto& [key, value] : AsObject()) parts.push_back(Quote(key) + ':' + value.Dump());
    return fmt::format("{{{}}}", fmt::join(parts, ","));
}

template <class T>
const T& Json::Expect(const char* kind) const {
    if (const T* value = std::get_if<T>(&m_value)) return *value;
    // Quotes at most 60 characters of the value, so a large one does not flood the message.
    throw DataError(fmt::format("expected {}, found {:.60}", kind, Dump()));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
// Does not accept a double, even a whole one such as 3.0, whereas AsDouble accepts both kinds.
int64_t Json::AsInteger() const { return Expect<int64_t>("a whole number"); }
double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}
const std::string& Json::AsString() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("a list"); }
// Reuses the const version and its check. Removing const is allowed because this object is not
// const here.
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Json::Object& Json::AsObject() const { return Expect<Object>("an object"); }
Json::Object& Json::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

const Json* Json::Find(std::string_view key) const {
    // Anything but an object has no members, so At reports the key as missing for a list or a
    // number too.
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    throw DataError(fmt::format("\"{}\" is missing", key));
}

Json& Json::operator[](std::string_view key) {
    // Lets a null value grow into an object on first use. Other kinds throw in AsObject below, and
    // a missing key is added with null.
    if (IsNull()) m_value = Object();
    if (Json* value = Find(key)) return *value;
    return AsObject().emplace_back(key, Json()).second;
}

bool Json::operator==(const Json& other) const {
    // An integer equals a double of the same value, so 1 and 1.0 match.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsDouble() == other.AsDouble();
    if (!IsObject() || !other.IsObject()) return m_value == other.m_value;
    // Members are matched by name, so their order does not matter; in lists it does.
    return AsObject().size() == other.AsObject().size() &&
           std::ranges::all_of(AsObject(), [&](const auto& member) {
               const Json* theirs = other.Find(member.first);
               return theirs && *theirs == member.second;
           });
}

}  // namespace kavrel
