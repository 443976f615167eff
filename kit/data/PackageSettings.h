#pragma once

#include "platform/assets/Assets.h"
#include "platform/scene/World.h"

namespace kavrel::Lanthorn::Internal::Settings {

/// A settings asset that lies among the resources under its class's name.
template <class T>
class PackageSettings : public Asset {
public:
    /// The defaults, when it is not packaged.
    static Ref<T> Get() {
        static WorldLocal<Ref<T>> instance;
        if (!*instance) instance = Assets::Resource<T>(TypeOf<T>().Name());
        if (!*instance) instance = Assets::Create<T>(TypeOf<T>().Name());
        return instance;
    }
};

}  // namespace kavrel::Lanthorn::Internal::Settings
