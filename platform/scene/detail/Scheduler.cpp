/*
 * Calls Start once on a newly enabled component and then its per-frame callbacks, lowest wake
 * order first. Add queues an unstarted component for RunStarts, which moves it to the lists that
 * Run goes through. Disabling removes no entry here; each carries an epoch, and lapsed ones are
 * dropped when next met.
 */
#include "platform/scene/detail/Scheduler.h"

#include "platform/scene/Type.h"

namespace kavrel {
namespace {

unsigned Bit(Callback callback) { return 1u << static_cast<int>(callback); }

}  // namespace

Component* Scheduler::Entry::Live() const {
    // An entry from an earlier enabling no longer matches, so a component enabled again is not
    // called twice through its old entry.
    Component* found = component.Get();
    return found && found->m_liveEpoch == epoch ? found : nullptr;
}

void Scheduler::Add(Component& component) {
    if (component.m_started) return Enlist(component);
    m_unstarted.push_back({component, component.m_liveEpoch});
}

void Scheduler::Enlist(Component& component) {
    const TypeInfo& type = component.GetType();
    for (size_t i = 0; i < m_lists.size(); ++i) {
        if (type.m_excusedCallbacks & Bit(static_cast<Callback>(i))) continue;
        m_lists[i][type.WakeOrder()].push_back({component, component.m_liveEpoch});
    }
}

void Scheduler::RunStarts() {
    while (!m_unstarted.empty()) {
        m_starting.swap(m_unstarted);
        // Lapsed entries go first because the sort dereferences each component.
        std::erase_if(m_starting, [](const Entry& entry) { return !entry.Live(); });
        SortByWakeOrder(m_starting.begin(), m_starting.end(),
                        [](const Entry& entry) { return entry.component->GetType().WakeOrder(); });
        for (const Entry& entry : m_starting) {
            Component* component = entry.Live();
            if (!component) continue;
            // Set before Start runs, so that a Start which disables and re-enables its own
            // component leads Add to Enlist, not to a second Start.
            component->m_started = true;
            Enlist(*component);
            Guarded(*component, [&] { component->Start(); });
        }
        m_starting.clear();
    }
}

void Scheduler::Run(Callback callback) {
    for (auto& [order, list] : m_lists[static_cast<int>(callback)]) Run(callback, list);
}

void Scheduler::Run(Callback callback, std::vector<Entry>& list) {
    static constexpr void (Component::*kMethods[])() = {&Component::PhysicsStep, &Component::Update,
                                                        &Component::LateUpdate, &Component::DrawDebugGui};
    const auto method = kMethods[static_cast<int>(callback)];
    // Indexes, and a count taken first: a callback may enable more components.
    const size_t count = list.size();
    // Live entries slide down over lapsed ones. Of five entries with the second and fourth lapsed,
    // kept ends at 3 and indexes 3 and 4 are erased; whatever a callback appended from index 5 on
    // stays for the next run.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Live();
        if (!component || component->GetType().m_excusedCallbacks & Bit(callback)) continue;
        list[kept++] = list[i];
        Guarded(*component, [&] { (component->*method)(); });
    }
    list.erase(list.begin() + static_cast<ptrdiff_t>(kept), list.begin() + static_cast<ptrdiff_t>(count));
}

void Scheduler::Excuse(const Component& component, Callback callback) {
    component.GetType().m_excusedCallbacks |= Bit(callback);
}

}  // namespace kavrel
