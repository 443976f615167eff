#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavrel {

/// Data that is malformed, or not what its reader expects.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value whose objects keep their order. Every `As...` throws a DataError on a value of another kind.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    template <std::integral Int>
    Json(Int value) : Json(static_cast<int64_t>(value), IntegerTag()) {}
    /// Keeps the float's shortest decimal form, so 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Accepts comments. Throws a DataError on malformed or absurdly deep text.
    static Json Parse(std::string_view text);
    /// On one line, without spaces.
    std::string Dump() const;

    bool IsNull() const { return m_value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_value); }
    bool IsObject() const { return std::holds_alternative<Object>(m_value); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Throws a DataError when the member is missing.
    const Json& At(std::string_view key) const;
    /// Adds the member when it is missing; a null value becomes an object first.
    Json& operator[](std::string_view key);

    /// Numbers compare by value, and objects without regard to order.
    bool operator==(const Json& other) const;

private:
    struct IntegerTag {};
    Json(int64_t value, IntegerTag);
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> m_value;
};

}  // namespace kavrel
