#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace kavrel {

class Collider;
class SceneObject;
struct Collision;
template <class T>
class Type;

/// Behaviour on a scene object. Override the callbacks you need; docs/architecture.md gives their order.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Owner() const { return *m_owner; }
    const std::string& Name() const final;
    std::string Path() const final;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_live; }

    /// Runs the first step at once. The routine ends when the object is deactivated or the component
    /// destroyed, not when it is only disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_routineEpoch; }

    // Contacts reach the components beside the collider and beside its body, disabled ones too.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    Component() = default;

    /// Fields and references are filled, and nothing built along with it has woken. Not called on templates.
    virtual void OnCreated() {}
    /// Once, when its object is first active, even if the component is disabled.
    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, before its first step or update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// Its object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child of its object came, went, moved in the order, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class RoutineRunner;
    friend class Scheduler;
    friend class World;
    friend SceneObject;

    // Each of these defaults takes its class off that list for good, so a class pays only for what it
    // overrides.
    virtual void PhysicsStep();
    virtual void Update();
    virtual void LateUpdate();
    virtual void DrawDebugGui();

    /// Wakes, enables or disables until its state agrees with its object's and its own switch.
    void Reconcile();

    SceneObject* m_owner = nullptr;
    uint32_t m_routineEpoch = 0;
    uint32_t m_liveEpoch = 0;
    bool m_enabled = true;
    bool m_woken = false;
    bool m_live = false;
    bool m_started = false;
    bool m_dying = false;
};

void LogFailure(const Object& where, const std::exception& failure);

/// Runs `call`. An exception is logged with the object's path, and gives false.
template <class F>
bool Guarded(const Object& where, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        LogFailure(where, failure);
        return false;
    }
}

}  // namespace kavrel
