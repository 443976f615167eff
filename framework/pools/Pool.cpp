/*
 * Implements two pools that each serve a single template: Pool lends copies and makes more when it
 * runs out, while CircularPool reuses its oldest copy. InitPool fills the queue and has to precede
 * the first retrieval from a circular pool. In both, SpawnObject is RetrieveObject followed by a
 * pose and activation.
 */
#include "framework/pools/Pool.h"

#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

namespace {

using Queue = std::vector<Ref<SceneObject>>;

Ref<SceneObject> MakeCopy(Ref<SceneObject> original, bool active) {
    const Ref<SceneObject> copy = Instantiate(original);
    copy->SetActive(active);
    return copy;
}

Queue MakeCopies(Ref<SceneObject> original, int count, bool active) {
    Queue copies;
    for (int i = 0; i < count; ++i) copies.push_back(MakeCopy(original, active));
    return copies;
}

Ref<SceneObject> Dequeue(Queue& queue) {
    // Throws std::out_of_range on an empty queue. Pool checks for that beforehand, but
    // CircularPool does not.
    const Ref<SceneObject> front = queue.at(0);
    queue.erase(queue.begin());
    return front;
}

Ref<SceneObject> Place(Ref<SceneObject> copy, Vector3 position, Quaternion rotation) {
    copy->SetPose(position, rotation);
    copy->SetActive(true);
    return copy;
}

}  // namespace

void Pool::Describe(Type<Pool>& type) {
    type.Field("m_gameObject", &Pool::m_gameObject)
        .Field("m_size", &Pool::m_size)
        .Field("m_enabledAsDefault", &Pool::m_enabledAsDefault);
}

void Pool::InitPool() {
    // Both lists start with the same copies. The queue shrinks as they are lent, while the full
    // list lets DestroyPool reach them even then.
    m_allObjectList = m_objectQueue = MakeCopies(m_gameObject, m_size, m_enabledAsDefault);
}

Ref<SceneObject> Pool::RetrieveObject() {
    const Ref<SceneObject> copy = m_objectQueue.empty() ? nullptr : Dequeue(m_objectQueue);
    return copy ? copy : MakeCopy(m_gameObject, m_enabledAsDefault);
}

Ref<SceneObject> Pool::SpawnObject(Vector3 position, Quaternion rotation) {
    return Place(RetrieveObject(), position, rotation);
}

void Pool::ReturnObject(Ref<SceneObject> gameObject) {
    // A returned copy goes back to the pool's default state, which may be active.
    gameObject->SetActive(m_enabledAsDefault);
    if (!std::ranges::count(m_objectQueue, gameObject)) m_objectQueue.push_back(gameObject);
}

void Pool::DestroyPool() {
    // The member is emptied before the first copy is destroyed.
    for (const Ref<SceneObject> copy : std::exchange(m_allObjectList, {})) Destroy(copy);
    m_objectQueue.clear();
}

void CircularPool::Describe(Type<CircularPool>& type) {
    type.Field("m_gameObject", &CircularPool::m_gameObject).Field("m_size", &CircularPool::m_size);
}

void CircularPool::InitPool(bool objectActive) {
    // Kept for replacements that RetrieveObject may have to make later.
    m_objectActive = objectActive;
    m_objectQueue = MakeCopies(m_gameObject, m_size, objectActive);
}

Ref<SceneObject> CircularPool::RetrieveObject() {
    const Ref<SceneObject> copy = Dequeue(m_objectQueue);
    // An empty entry is replaced by a new copy, so the queue keeps its length. With a size of 3,
    // the fourth call returns the first copy again.
    return m_objectQueue.emplace_back(copy ? copy : MakeCopy(m_gameObject, m_objectActive));
}

Ref<SceneObject> CircularPool::SpawnObject(Vector3 position, Quaternion rotation) {
    return Place(RetrieveObject(), position, rotation);
}

void CircularPool::DestroyPool() {
    for (const Ref<SceneObject> copy : std::exchange(m_objectQueue, {})) Destroy(copy);
}

}  // namespace kavrel::inline NarvLib
