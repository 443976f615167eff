#include "tuning/values/ObjectStorage.h"

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"

namespace kavrel::Lanthorn::Internal::Dosage {

void ObjectStorage::Describe(Type<ObjectStorage>& type) {
    type.Field("objects", &ObjectStorage::objects).Field("IDs", &ObjectStorage::IDs);
}

Ref<ObjectStorage> ObjectStorage::Get() {
    return Assets::Resource<ObjectStorage>("lanthorn_dosage_object_storage");
}

Ref<Object> ObjectStorage::GetObject(const std::string& guid) const {
    const auto found = idToObject.find(guid);
    return found == idToObject.end() ? Ref<Object>() : found->second;
}

void ObjectStorage::Sync(std::span<const ObjectReference> references) {
    // The targets are looked up in this very storage, so its map has to last until they are known.
    objects.clear();
    IDs.clear();
    for (const ObjectReference& reference : references) {
        objects.push_back(reference.target());
        IDs.push_back(reference.guid.value_or(""));
    }
    OnLoaded();
}

void ObjectStorage::OnLoaded() {
    idToObject.clear();
    if (IDs.size() != objects.size()) throw DataError("there must be as many IDs as objects");
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!idToObject.emplace(IDs[i], objects[i]).second)
            return Log::Error("{}: the ID \"{}\" is used twice", Path(), IDs[i]);
    }
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
