#pragma once

#include <optional>
#include <string>

#include "platform/scene/Object.h"

namespace kavrel::Lanthorn {

/// Names an asset or a template by a text, so that a tuned value can hold one.
struct ObjectReference {
    std::optional<std::string> guid;

    /// What the object storage holds under the GUID, or none.
    Ref<Object> target() const;
    operator Ref<Object>() const { return target(); }

    bool operator==(const ObjectReference&) const = default;
    size_t GetHashCode() const { return guid ? std::hash<std::string>()(*guid) : 0; }
    std::string ToString() const { return "ObjectReference (" + guid.value_or("") + ")"; }
};

}  // namespace kavrel::Lanthorn
