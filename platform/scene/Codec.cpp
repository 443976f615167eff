/*
 * Holds the parts of the JSON codecs that need no template: numbers, enumerations, rotations and
 * references. A reference text leads either to an asset or, by a path searched outward from the
 * context's scope, to a scene object. CopyMap redirects references after copying and must be
 * sealed before it is asked. Input that doesn't fit is reported as a DataError, which Within can
 * prefix with the place.
 */
#include "platform/scene/Codec.h"

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/base/Text.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

/// The shallowest object of that name among `level` and below it, leaving out what is under `searched`.
SceneObject* FindShallowest(std::vector<SceneObject*> level, std::string_view name,
                            const SceneObject* searched) {
    while (!level.empty()) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            // Skips the object together with its children, since they are never added to `below`.
            if (object == searched) continue;
            below.insert(below.end(), object->Children().begin(), object->Children().end());
            if (object->Name() != name) continue;
            // The whole level is scanned before an answer is given, so two matches at equal depth
            // are an error. A match further down is simply hidden by a shallower one.
            if (found)
                throw DataError(fmt::format("\"{}\" could be {} or {}", name, found->Path(), object->Path()));
            found = object;
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

SceneObject* FindNearest(std::string_view name, const ReadContext& context) {
    const SceneObject* searched = nullptr;
    // Each step up searches the parent's subtree without the part already covered, so a name close
    // to the scope wins over the same name further away. The other roots come last.
    for (SceneObject* around = context.scope; around; around = around->Parent().Get()) {
        if (SceneObject* found = FindShallowest({around}, name, searched)) return found;
        searched = around;
    }
    return FindShallowest({context.roots.begin(), context.roots.end()}, name, searched);
}

SceneObject& FindByPath(std::string_view path, const ReadContext& context) {
    SceneObject* at = context.scope;
    bool first = true;
    for (const std::string_view name : Split(path, '/')) {
        if (!at) break;
        if (name == "..") {
            at = at->Parent().Get();
        } else if (name != ".") {
            // Only the first step searches. In "Lamp/Bulb", Lamp is the nearest one and Bulb is
            // asked of it with FindChild. After a leading "." or "..", every name goes through
            // FindChild.
            at = first ? FindNearest(name, context) : at->FindChild(name).Get();
        }
        first = false;
    }
    if (!at) throw DataError(fmt::format("there is no object \"{}\"", path));
    return *at;
}

}  // namespace

// The look-up is a binary search by original, so it relies on this order.
void CopyMap::Seal() { std::ranges::sort(m_pairs); }

RefBase CopyMap::operator()(RefBase original) const {
    const auto found = std::ranges::lower_bound(m_pairs, original, {}, &std::pair<RefBase, RefBase>::first);
    return found != m_pairs.end() && found->first == original ? found->second : original;
}

void Codec<Quaternion>::Read(const Json& json, Quaternion& value, const ReadContext&) {
    if (json.AsArray().size() == 4) {
        const auto parts = FromJson<Vector4>(json);
        // JSON has w last, the constructor takes it first. Normalising lets [0, 0, 0, 2] stand for
        // no rotation.
        value = glm::normalize(Quaternion(parts.w, parts.x, parts.y, parts.z));
    } else {
        value = Euler(FromJson<Vector3>(json));
    }
}

int64_t detail::ReadInteger(const Json& json, int64_t min, int64_t max) {
    const int64_t value = json.AsInteger();
    // Both bounds are allowed. For a `uint8_t` field 256 is refused here, before the caller's cast
    // could wrap it to 0.
    if (value < min || value > max) throw DataError(fmt::format("{} is out of range", value));
    return value;
}

void detail::ReadFloats(const Json& json, std::span<float> values) {
    if (!json.IsNumber() && json.AsArray().size() != values.size()) {
        throw DataError(fmt::format("expected {} numbers, found {:.60}", values.size(), json.Dump()));
    }
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = (json.IsNumber() ? json : json.AsArray()[i]).AsFloat();
}

Json detail::WriteFloats(std::span<const float> values) { return Json::Array(values.begin(), values.end()); }

int detail::ReadEnum(const Json& json, std::span<const std::string_view> names) {
    // Numbers aren't checked against the names, which lets values that were written as numbers for
    // want of a name be read back.
    if (json.IsInteger()) return FromJson<int>(json);
    const auto found = std::ranges::find(names, json.AsString());
    // The position is the value: with "A", "", "C", the text "C" gives 2. Empty entries mark
    // values without a name and never match.
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    throw DataError(fmt::format("\"{}\" is none of {}", json.AsString(), fmt::join(known, ", ")));
}

Object* detail::ReadReference(const Json& json, ObjectKind kind, const ReadContext& context) {
    if (json.IsNull()) return nullptr;
    const std::string_view text = json.AsString();
    if (text.starts_with('@')) return &Assets::Load(text.substr(1), kind);
    // "Lamp:Light" splits into the path "Lamp" and the pick "Light". Without a colon the whole
    // text is the path. Codec<Ref<T>> casts the result statically, so it must be of the wanted
    // kind.
    const size_t colon = text.find(':');
    return &PickFrom(FindByPath(text.substr(0, colon), context),
                     colon == text.npos ? "" : text.substr(colon + 1), kind);
}

Json detail::WriteReference(const Object* object) {
    if (!object) return {};
    // The '@' is what ReadReference tells assets by.
    return dynamic_cast<const Asset*>(object) ? '@' + object->Path() : object->Path();
}

}  // namespace kavrel
