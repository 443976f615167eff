#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Codec.h"

namespace kavrel::inline NarvLib {

/// The asset that a save names. One that the game no longer has is dropped with a warning, and the rest of
/// the save stands.
template <class T>
Ref<T> FindSavedAsset(const Json& id) {
    try {
        return FromJson<Ref<T>>(id);
    } catch (const DataError& error) {
        Log::Warning("The saved {} is dropped: {}", id.Dump(), error.what());
        return {};
    }
}

}  // namespace kavrel::inline NarvLib
