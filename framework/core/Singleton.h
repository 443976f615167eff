#pragma once

#include <typeinfo>

#include "platform/assets/Asset.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace kavrel::inline NarvLib {

/// The slot of the one instance of T. A destroyed instance stays in it until another takes its place.
template <class T>
class Singleton {
public:
    static Ref<T> Instance() { return s_instance; }
    static bool Exists() { return bool(s_instance); }
    static void Reset() { *s_instance = {}; }
    static void Initialise(Ref<T> instance) { s_instance = instance; }
    /// Throws std::bad_cast for an object that is not a T.
    static void InitialiseGeneric(Ref<Object> instance) {
        s_instance = instance ? &dynamic_cast<T&>(*instance) : nullptr;
    }
    /// Nothing is needed for it: a slot outlasts scenes as it is.
    static void SetPermanent() {}

private:
    static inline WorldLocal<Ref<T>> s_instance;
};

namespace SingletonHelper {

template <class T>
Ref<T> Get() {
    return Singleton<T>::Instance();
}

/// The last registration wins, whatever `resetExistingOne` says.
template <class T>
void InitSingleton(std::type_identity_t<Ref<T>> instance, bool resetExistingOne = false) {
    if (resetExistingOne) Singleton<T>::Reset();
    Singleton<T>::Initialise(instance);
}

template <class T>
bool IsSingletonSet() {
    return Singleton<T>::Exists();
}

}  // namespace SingletonHelper

/// A settings asset that becomes the one instance of T when it is loaded. Scenes list theirs under "assets".
template <class T>
class SettingsAssetSingleton : public Asset {
public:
    void SetSingleton() {
        Singleton<T>::InitialiseGeneric(this);
        Singleton<T>::SetPermanent();
    }

protected:
    void OnLoaded() override { SetSingleton(); }
};

}  // namespace kavrel::inline NarvLib
