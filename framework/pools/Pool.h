#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

namespace kavrel::inline NarvLib {

/// A growing pool that a component holds as a field.
class Pool {
public:
    static void Describe(Type<Pool>& type);

    Pool() = default;
    Pool(Ref<SceneObject> gameObject, int size, bool enabledAsDefault)
        : m_gameObject(gameObject), m_size(size), m_enabledAsDefault(enabledAsDefault) {}

    void InitPool();
    Ref<SceneObject> RetrieveObject();
    Ref<SceneObject> SpawnObject(Vector3 position, Quaternion rotation);
    void ReturnObject(Ref<SceneObject> gameObject);
    /// Destroys the copies that `InitPool` made, but none that it grew by.
    void DestroyPool();

private:
    Ref<SceneObject> m_gameObject;
    int m_size = 0;
    bool m_enabledAsDefault = false;
    std::vector<Ref<SceneObject>> m_objectQueue;
    std::vector<Ref<SceneObject>> m_allObjectList;
};

/// A pool that hands out its oldest copy again, in use or not.
class CircularPool {
public:
    static void Describe(Type<CircularPool>& type);

    CircularPool() = default;
    CircularPool(Ref<SceneObject> gameObject, int size) : m_gameObject(gameObject), m_size(size) {}

    void InitPool(bool objectActive);
    Ref<SceneObject> RetrieveObject();
    Ref<SceneObject> SpawnObject(Vector3 position, Quaternion rotation);
    void DestroyPool();

private:
    Ref<SceneObject> m_gameObject;
    int m_size = 0;
    bool m_objectActive = false;
    std::vector<Ref<SceneObject>> m_objectQueue;
};

}  // namespace kavrel::inline NarvLib
