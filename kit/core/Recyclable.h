#pragma once

#include "kit/core/Neuron.h"
#include "platform/assets/Assets.h"
#include "platform/scene/World.h"

namespace kavrel::Lanthorn {

class IRecyclable {
public:
    virtual bool IsActive() const = 0;
    virtual void Kill() = 0;
    virtual SceneObject& transform() const = 0;

protected:
    ~IRecyclable() = default;
};

/// A component that pools itself, and outlives the scenes. New ones are copies of the resource named after
/// the class.
template <class T>
class Recyclable : public Neuron, public IRecyclable {
public:
    using Arguments = std::vector<std::any>;

    static Ref<T> Get(const Arguments& args = {}) {
        const Ref<T> object = Take();
        Recyclable& base = *object;
        base.alive = true;
        actives->push_back(object);
        base.OnWake(args);
        return object;
    }

    /// A copy, so they may be killed along the way.
    static std::vector<Ref<T>> IterActives() {
        std::erase_if(*actives, [](Ref<T> object) { return !object; });
        return *actives;
    }
    static int GetActiveCount() { return static_cast<int>(IterActives().size()); }

    bool IsActive() const override { return alive; }
    SceneObject& transform() const override { return Owner(); }
    void Kill() override {
        if (!std::exchange(alive, false)) return;
        const Ref<T> self = static_cast<T*>(this);
        std::erase(*actives, self);
        pool->push_back(self);
        OnKill();
    }

protected:
    /// Showing and hiding the object is up to these two.
    virtual void OnWake(const Arguments&) {}
    virtual void OnKill() {}

    void Wake() override {
        Owner().MakePersistent();
        Neuron::Wake();
    }

private:
    static Ref<T> Take() {
        while (!pool->empty()) {
            const Ref<T> returned = pool->back();
            pool->pop_back();
            if (returned) return returned;
        }
        return Instantiate(Assets::Load<T>("resources/" + TypeOf<T>().Name()));
    }

    static inline WorldLocal<std::vector<Ref<T>>> pool;
    static inline WorldLocal<std::vector<Ref<T>>> actives;
    bool alive = false;
};

}  // namespace kavrel::Lanthorn
