/*
 * Keeps a component's state in agreement with its own switch and its object's activity, and starts
 * its routines. Reconcile does the work: it wakes the component once, then enables or disables it
 * and registers it with the Scheduler on going live. SetEnabled calls it only after waking; until
 * then the switch is merely recorded.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/scene/detail/Scheduler.h"

namespace kavrel {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::m_enabled).Method("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const { return m_owner->Name(); }

std::string Component::Path() const { return m_owner->Path() + ':' + GetType().Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (m_woken) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get<Scheduler>().routines.Start(*this, std::move(routine));
}

void Component::Reconcile() {
    const auto isActive = [this] { return m_owner->IsActive() && !m_dying; };
    if (!m_woken && isActive()) {
        m_woken = true;
        Guarded(*this, [this] { Wake(); });
    }
    // Read again after Wake, which may have turned the component or its object off.
    const bool live = m_enabled && isActive();
    if (live == m_live) return;
    // Set before the callback, so that a SetEnabled made inside OnEnable or OnDisable compares
    // against the new state.
    m_live = live;
    ++m_liveEpoch;
    if (live) World::Get<Scheduler>().Add(*this);
    Guarded(*this, [this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::PhysicsStep() { Scheduler::Excuse(*this, Callback::PhysicsStep); }
void Component::Update() { Scheduler::Excuse(*this, Callback::Update); }
void Component::LateUpdate() { Scheduler::Excuse(*this, Callback::LateUpdate); }
void Component::DrawDebugGui() { Scheduler::Excuse(*this, Callback::DrawDebugGui); }

void LogFailure(const Object& where, const std::exception& failure) {
    Log::Error("{}: {}", where.Path(), failure.what());
}

}  // namespace kavrel
