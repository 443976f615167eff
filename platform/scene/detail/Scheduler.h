#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/scene/World.h"
#include "platform/scene/detail/RoutineRunner.h"

namespace kavrel {

enum class Callback { PhysicsStep, Update, LateUpdate, DrawDebugGui };

/// The lists of components that get each per-frame callback, by wake order and then by time of enabling.
class Scheduler : public System {
public:
    /// Takes a component that has just been enabled. Its entries lapse by themselves when it is disabled.
    void Add(Component& component);
    void RunStarts();
    void Run(Callback callback);
    /// Notes that the component's class does not override this callback.
    static void Excuse(const Component& component, Callback callback);

    RoutineRunner routines;

private:
    struct Entry {
        Ref<Component> component;
        uint32_t epoch = 0;

        Component* Live() const;
    };

    void Enlist(Component& component);
    static void Run(Callback callback, std::vector<Entry>& list);

    std::vector<Entry> m_unstarted;
    std::vector<Entry> m_starting;
    std::array<std::map<int, std::vector<Entry>>, 4> m_lists;
};

/// Sorts by declared wake order, keeping the order among equals, without allocating.
template <class Iterator, class Projection>
void SortByWakeOrder(Iterator first, Iterator last, Projection order) {
    for (Iterator next = first; next != last; ++next) {
        if (next == first || order(next[-1]) <= order(*next)) continue;
        std::rotate(std::ranges::upper_bound(first, next, order(*next), {}, order), next, next + 1);
    }
}

}  // namespace kavrel
