#include "tuning/values/AnyValue.h"

#include <array>

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

constexpr std::array<const char*, std::variant_size_v<Scalar>> typeToString{
    "bool", "int", "float", "string", "Vector2", "Vector3", "Color", "ObjectReference"};

Scalar InterpolateScalar(const Scalar& a, const Scalar& b, float rate) {
    return std::visit(
        [&]<class T>(const T& start) { return Scalar(InterpolateValue(start, std::get<T>(b), rate)); }, a);
}

bool SameScalar(const Scalar& a, const Scalar& b) {
    return a.index() == b.index() &&
           std::visit([&]<class T>(const T& own) { return SameValue(own, std::get<T>(b)); }, a);
}

std::string ScalarText(const Scalar& scalar) {
    return std::visit([](const auto& value) { return ValueText(value); }, scalar);
}

struct Literal {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(float value) const { return fmt::format("{}f", value); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(Vector2 v) const { return fmt::format("new Vector2 ({0}f, {1}f)", v.x, v.y); }
    std::string operator()(Vector3 v) const {
        return fmt::format("new Vector3 ({0}f, {1}f, {2}f)", v.x, v.y, v.z);
    }
    std::string operator()(Color c) const {
        return fmt::format("new Color ({0}f, {1}f, {2}f, {3}f)", c.r, c.g, c.b, c.a);
    }
    std::string operator()(const ObjectReference& reference) const {
        return fmt::format("new ObjectReference ({0})", reference.guid ? (*this)(*reference.guid) : "null");
    }
};

}  // namespace

AnyValue AnyValue::Interpolate(const AnyValue& a, const AnyValue& b, float rate) {
    AnyValue result(InterpolateScalar(a.first, b.first, rate), std::nullopt);
    if (a.second) result.second = InterpolateScalar(*a.second, b.second.value(), rate);
    return result;
}

bool AnyValue::operator==(const AnyValue& other) const {
    return Type() == other.Type() && SameScalar(first, other.first) &&
           (!second || SameScalar(*second, *other.second));
}

std::string AnyValue::ToString() const {
    return ScalarText(first) + (second ? " .. " + ScalarText(*second) : "");
}

std::string TypeHelper::ToCode(TunedType type) {
    const char* name = typeToString.at(type.scalar);
    return type.ranged ? fmt::format("Ranged<{0}>", name) : name;
}

std::string TypeHelper::ToCode(const AnyValue& value) {
    const std::string first = std::visit(Literal(), value.first);
    if (!value.second) return first;
    return fmt::format("new {0} ({1}, {2})", ToCode(value.Type()), first,
                       std::visit(Literal(), *value.second));
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
