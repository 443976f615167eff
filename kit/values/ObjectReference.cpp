/*
 * Looks the GUID up in the object storage; a missing or empty GUID, or no storage, gives none.
 */
#include "kit/values/ObjectReference.h"

#include "tuning/values/ObjectStorage.h"

namespace kavrel::Lanthorn {

Ref<Object> ObjectReference::target() const {
    if (!guid || guid->empty()) return {};
    const auto storage = Internal::Dosage::ObjectStorage::Get();
    return storage ? storage->GetObject(*guid) : Ref<Object>();
}

}  // namespace kavrel::Lanthorn
