#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

namespace kavrel::inline NarvLib {

/// One pool of copies for each template, which is a scene object or a component of one. A growing pool hands
/// a copy out until it is returned; a circular one hands out its oldest again, in use or not.
class MasterPool {
public:
    /// Does nothing for a template that has a pool already.
    static void RegisterObject(Ref<Object> obj, bool isCircular, int quantity, Ref<SceneObject> parent = {},
                               bool enabledAsDefault = false);

    /// Neither moved nor activated. Throws std::out_of_range for a template without a pool.
    template <class T>
    static Ref<T> RetrieveObject(Ref<T> obj) {
        return static_cast<T&>(Retrieve(obj));
    }
    template <class T>
    static Ref<T> SpawnObject(Ref<T> obj, Vector3 position, Quaternion rotation) {
        return static_cast<T&>(Spawn(obj, position, rotation));
    }
    /// Returning a copy that the pool holds already changes nothing.
    static void ReturnObject(Ref<Object> sourceObject, Ref<Object> objToReturn, bool disableObject = true);

    /// The copies that the pool holds now.
    template <class T>
    static std::vector<Ref<T>> GetAllObjectsInPool(Ref<T> obj) {
        std::vector<Ref<T>> copies;
        for (const Ref<Object> copy : Queue(obj)) {
            if (copy) copies.emplace_back(static_cast<T&>(*copy));
        }
        return copies;
    }

    /// Copies that are out live on, and can no longer be returned.
    static void DestroyPool(Ref<Object> sourceObject);
    static void Reset();

private:
    static Object& Retrieve(Ref<Object> obj);
    static Object& Spawn(Ref<Object> obj, Vector3 position, Quaternion rotation);
    static const std::vector<Ref<Object>>& Queue(Ref<Object> obj);
};

}  // namespace kavrel::inline NarvLib
