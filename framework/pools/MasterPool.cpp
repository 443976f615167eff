/*
 * Hands out copies of template objects from pools that are looked up by their template.
 * RegisterObject must come first, since retrieving from an unknown template throws. In a growing
 * pool the queue holds the copies that are free, so ReturnObject has to bring them back; in a
 * circular pool a copy goes straight to the back of the queue as it is handed out.
 */
#include "framework/pools/MasterPool.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace kavrel::inline NarvLib {

namespace {

struct PoolObjectQueue {
    bool isCircularPool = false;
    bool enabledAsDefault = false;
    Ref<SceneObject> m_parent;
    /// Oldest first.
    std::vector<Ref<Object>> queue;
};

WorldLocal<std::map<Ref<Object>, PoolObjectQueue>> objectQueues;

// A pool may hold components, but activity, pose and destruction belong to the scene object that
// owns them.
SceneObject& ObjectOf(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) return component->Owner();
    return dynamic_cast<SceneObject&>(object);
}

PoolObjectQueue& PoolOf(Ref<Object> obj) {
    const auto found = objectQueues->find(obj);
    if (found == objectQueues->end()) throw std::out_of_range(obj->Path() + " has no pool");
    return found->second;
}

Object& MakeCopy(Ref<Object> obj, const PoolObjectQueue& pool) {
    const Placement placement{.parent = pool.m_parent.Get()};
    const Ref<Component> component = obj.As<Component>();
    Object& copy = component ? static_cast<Object&>(*Instantiate(component, placement))
                             : *Instantiate(obj.As<SceneObject>(), placement);
    SceneObject& object = ObjectOf(copy);
    object.SetActive(pool.enabledAsDefault);
    // The underscore marks a pooled copy, and ReturnObject refuses objects without it.
    object.SetName('_' + object.Name());
    return copy;
}

}  // namespace

void MasterPool::RegisterObject(Ref<Object> obj, bool isCircular, int quantity, Ref<SceneObject> parent,
                                bool enabledAsDefault) {
    const auto [entry, isNew] =
        objectQueues->try_emplace(*obj, PoolObjectQueue{isCircular, enabledAsDefault, parent});
    if (!isNew) return;
    PoolObjectQueue& pool = entry->second;
    for (int i = 0; i < quantity; ++i) pool.queue.emplace_back(MakeCopy(obj, pool));
}

Object& MasterPool::Retrieve(Ref<Object> obj) {
    PoolObjectQueue& pool = PoolOf(obj);
    // Only a growing pool may answer an empty queue with a new copy.
    if (pool.queue.empty() && pool.isCircularPool)
        throw std::out_of_range(obj->Path() + " has an empty pool");

    Ref<Object> copy;
    if (!pool.queue.empty()) {
        copy = pool.queue.front();
        pool.queue.erase(pool.queue.begin());
    }
    // Covers an empty queue as well as an entry that no longer refers to an object.
    if (!copy) copy = MakeCopy(obj, pool);
    // With copies A, B and C, the calls give A, B, C and then A again, even if A is still in use.
    if (pool.isCircularPool) pool.queue.push_back(copy);
    return *copy;
}

Object& MasterPool::Spawn(Ref<Object> obj, Vector3 position, Quaternion rotation) {
    Object& copy = Retrieve(obj);
    SceneObject& object = ObjectOf(copy);
    // Posed before it is activated, so that it does not become active at its old place.
    object.SetPose(position, rotation);
    object.SetActive(true);
    return copy;
}

void MasterPool::ReturnObject(Ref<Object> sourceObject, Ref<Object> objToReturn, bool disableObject) {
    if (!objToReturn->Name().starts_with('_')) {
        return Log::Warning(
            "Trying to return an object to master pool but the object doesn't seems to originate from it");
    }
    const auto found = objectQueues->find(sourceObject);
    if (found == objectQueues->end()) return;

    std::vector<Ref<Object>>& queue = found->second.queue;
    // A copy queued twice could be handed out to two users at once.
    if (std::ranges::find(queue, objToReturn) == queue.end()) queue.push_back(objToReturn);
    if (disableObject) ObjectOf(*objToReturn).SetActive(false);
}

const std::vector<Ref<Object>>& MasterPool::Queue(Ref<Object> obj) { return PoolOf(obj).queue; }

void MasterPool::DestroyPool(Ref<Object> sourceObject) {
    // The pool leaves the map before its copies are destroyed. For a circular pool these include
    // copies in use, as they stay in its queue.
    const auto pool = objectQueues->extract(sourceObject);
    if (!pool) return;
    for (const Ref<Object> copy : pool.mapped().queue) {
        if (copy) Destroy(ObjectOf(*copy));
    }
}

// Forgets the pools without destroying their copies.
void MasterPool::Reset() { objectQueues->clear(); }

}  // namespace kavrel::inline NarvLib
