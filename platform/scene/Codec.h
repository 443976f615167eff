#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/scene/Object.h"

// How each kind of field is read from JSON, written to it, and copied. docs/data.md shows the forms.
namespace kavrel {

class SceneObject;

/// From where object paths are looked up. Without a scope, only assets can be referred to.
struct ReadContext {
    SceneObject* scope = nullptr;
    std::span<SceneObject* const> roots;
};

/// Which copy stands for which original.
class CopyMap {
public:
    void Add(const Object& original, const Object& copy) { m_pairs.emplace_back(&original, &copy); }
    /// Call between the last `Add` and the first look-up.
    void Seal();
    /// The copy, or the same reference when it leads outside what was copied.
    RefBase operator()(RefBase original) const;

private:
    std::vector<std::pair<RefBase, RefBase>> m_pairs;
};

/// The class that a reference must lead to.
struct ObjectKind {
    const std::type_info* type;
    bool (*accepts)(const Object&);

    template <class T>
    static bool Is(const Object* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }
    template <class T>
    static ObjectKind Of() {
        return {&typeid(T), [](const Object& object) { return Is<T>(&object); }};
    }
};

/// Specialise for a new kind of field, with `Read`, `Write` and, if it can hold references, `Copy`. A class
/// needs none if it has a `Describe`, or a static `FromJson` and a `ToJson`.
template <class T>
struct Codec;

template <class T>
void ReadJson(const Json& json, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(json, value, context);
}

template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
    T value{};
    ReadJson(json, value, context);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& copies) {
    if constexpr (requires { &Codec<T>::Copy; }) {
        Codec<T>::Copy(from, to, copies);
    } else {
        to = from;
    }
}

/// Runs `read`, and puts `place` in front of the message of a DataError that leaves it.
template <class F>
decltype(auto) Within(std::string_view place, F&& read) {
    try {
        return read();
    } catch (const DataError& error) {
        throw DataError(std::string(place) + ": " + error.what());
    }
}

namespace detail {

int64_t ReadInteger(const Json& json, int64_t min, int64_t max);
void ReadFloats(const Json& json, std::span<float> values);
Json WriteFloats(std::span<const float> values);
int ReadEnum(const Json& json, std::span<const std::string_view> names);
Object* ReadReference(const Json& json, ObjectKind kind, const ReadContext& context);
Json WriteReference(const Object* object);

}  // namespace detail

template <>
struct Codec<Json> {
    static void Read(const Json& json, Json& value, const ReadContext&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(const Json& json, bool& value, const ReadContext&) { value = json.AsBool(); }
    static Json Write(bool value) { return value; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        constexpr auto kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), kMax));
    }
    static Json Write(T value) { return value; }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        value = static_cast<T>(json.AsDouble());
    }
    static Json Write(T value) { return value; }
};

template <>
struct Codec<std::string> {
    static void Read(const Json& json, std::string& value, const ReadContext&) { value = json.AsString(); }
    static Json Write(const std::string& value) { return value; }
};

template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    static void Read(const Json& json, glm::vec<N, float>& value, const ReadContext&) {
        detail::ReadFloats(json, {&value.x, N});
    }
    static Json Write(const glm::vec<N, float>& value) { return detail::WriteFloats({&value.x, N}); }
};

/// Three numbers are Euler angles; four are x, y, z and w.
template <>
struct Codec<Quaternion> {
    static void Read(const Json& json, Quaternion& value, const ReadContext&);
    static Json Write(Quaternion value) { return ToJson(EulerAngles(value)); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        value = static_cast<T>(detail::ReadEnum(json, EnumNames<T>()));
    }
    static Json Write(T value) { return EnumName(value).empty() ? Json(int(value)) : Json(EnumName(value)); }
};

template <class T>
requires requires(const Json& json) { T::FromJson(json); }
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) { value = T::FromJson(json); }
    static Json Write(const T& value) { return value.ToJson(); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, const ReadContext& context) {
        value = static_cast<T*>(detail::ReadReference(json, ObjectKind::Of<T>(), context));
    }
    static Json Write(Ref<T> value) { return detail::WriteReference(value.GetObject()); }
    static void Copy(Ref<T> from, Ref<T>& to, const CopyMap& copies) {
        static_cast<RefBase&>(to) = copies(from);
    }
};

namespace detail {

template <class List>
struct ListCodec {
    static constexpr bool kGrows = requires(List list) { list.clear(); };

    static void Read(const Json& json, List& list, const ReadContext& context) {
        const Json::Array& items = json.AsArray();
        if constexpr (kGrows) list = List(items.size());
        if (items.size() != list.size())
            throw DataError("expected " + std::to_string(list.size()) + " items");
        for (size_t i = 0; i < items.size(); ++i) {
            Within(std::to_string(i), [&] { ReadJson(items[i], list[i], context); });
        }
    }
    static Json Write(const List& list) {
        Json::Array items;
        for (const auto& item : list) items.push_back(ToJson(item));
        return items;
    }
    static void Copy(const List& from, List& to, const CopyMap& copies) {
        if constexpr (kGrows) to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], copies);
    }
};

/// Something that may hold one value. Reading keeps a value that is there, and changes only what is named.
template <class Holder, class T>
struct HolderCodec {
    static void Read(const Json& json, Holder& holder, const ReadContext& context) {
        if (json.IsNull()) return holder.reset();
        ReadJson(json, Fill(holder), context);
    }
    static Json Write(const Holder& holder) { return holder ? ToJson(*holder) : Json(); }
    static void Copy(const Holder& from, Holder& to, const CopyMap& copies) {
        to.reset();
        if (from) CopyValue(*from, Fill(to), copies);
    }

private:
    static T& Fill(Holder& holder) {
        if constexpr (requires { holder.get(); }) {
            if (!holder) holder = std::make_unique<T>();
        } else {
            if (!holder) holder.emplace();
        }
        return *holder;
    }
};

}  // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {};
template <class T, size_t N>
struct Codec<std::array<T, N>> : detail::ListCodec<std::array<T, N>> {};
template <class T>
struct Codec<std::optional<T>> : detail::HolderCodec<std::optional<T>, T> {};
template <class T>
struct Codec<std::unique_ptr<T>> : detail::HolderCodec<std::unique_ptr<T>, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : detail::HolderCodec<std::shared_ptr<T>, T> {};

/// Keys are whatever is written as a text: texts, enumerations, assets.
template <class Key, class Value, class Less>
struct Codec<std::map<Key, Value, Less>> {
    using Map = std::map<Key, Value, Less>;

    static void Read(const Json& json, Map& map, const ReadContext& context) {
        map.clear();
        for (const auto& entry : json.AsObject()) {
            Within(entry.first,
                   [&] { ReadJson(entry.second, map[FromJson<Key>(entry.first, context)], context); });
        }
    }
    static Json Write(const Map& map) {
        Json::Object members;
        for (const auto& [key, value] : map) members.emplace_back(ToJson(key).AsString(), ToJson(value));
        return members;
    }
    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(value, to[key], copies);
    }
};

}  // namespace kavrel
