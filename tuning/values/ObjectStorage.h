#pragma once

#include <map>
#include <span>
#include <vector>

#include "kit/values/ObjectReference.h"
#include "platform/assets/Asset.h"

namespace kavrel::Lanthorn::Internal::Dosage {

/// Pairs the GUIDs of object references with their objects.
class ObjectStorage final : public Asset {
public:
    static void Describe(Type<ObjectStorage>& type);
    /// None when the resource is not packaged.
    static Ref<ObjectStorage> Get();

    Ref<Object> GetObject(const std::string& guid) const;
    /// For authoring tools: keeps just these references.
    void Sync(std::span<const ObjectReference> references);

private:
    void OnLoaded() override;

    std::map<std::string, Ref<Object>> idToObject;
    std::vector<Ref<Object>> objects;
    std::vector<std::string> IDs;
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
