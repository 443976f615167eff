#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace kavrel {

/// Holds the started routines, and resumes them in the order in which they started.
class RoutineRunner {
public:
    enum class Pass { Update, PhysicsStep, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    void Resume(Pass pass);
    void Clear() { m_runs.clear(); }

    static bool IsLive(const RoutineHandle::Run& run);

private:
    static Routine::promise_type& Innermost(const Routine& routine);
    static bool IsDue(const RoutineHandle::Run& run, Pass pass);
    static void Step(RoutineHandle::Run& run);

    std::vector<std::shared_ptr<RoutineHandle::Run>> m_runs;
};

}  // namespace kavrel
