/*
 * Runs coroutines on behalf of components. Start stores a Run and takes its first step at once;
 * after that Resume goes through the runs in each pass, asks IsDue about the innermost wait, and
 * has Step carry the coroutine on. A run ends by being marked over, by losing its owner, or by the
 * owner's routine epoch moving on. It is then skipped, and erased at the end of a Resume.
 */
#include "platform/scene/Routine.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/detail/RoutineRunner.h"

namespace kavrel {
namespace {

/// Keeps a wait of exactly n frames from taking n + 1 through rounding.
constexpr double kTolerance = 1e-6;

}  // namespace

struct RoutineHandle::Run {
    Routine routine;
    Ref<Component> owner;
    uint32_t ownerEpoch = 0;
    int64_t lastFrame = 0;
    bool over = false;
};

// The deadline is fixed when the Wait is made, not when it is awaited: at time 2, Seconds(0.5)
// gives 2.5.
Wait Wait::Seconds(float seconds) { return {Kind::GameTime, Time::Now() + seconds}; }
Wait Wait::RealSeconds(float seconds) { return {Kind::RealTime, Time::RealNow() + seconds}; }

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait;
    wait.m_condition = std::move(condition);
    return wait;
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && RoutineRunner::IsLive(*run);
}

void RoutineHandle::Stop() {
    // Only marks the run, since the routine may be stopping itself and its frame must outlive the
    // current step.
    if (const auto run = m_run.lock()) run->over = true;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    RoutineHandle handle;
    if (!owner.Owner().IsActive()) {
        Log::Error("{}: a routine cannot start on an inactive object", owner.Path());
        return handle;
    }
    const auto run = std::make_shared<RoutineHandle::Run>(
        RoutineHandle::Run{std::move(routine), owner, owner.m_routineEpoch});
    m_runs.push_back(run);
    // If the first step throws, Step has already marked the run over, and the returned handle
    // reports that it is not running.
    Guarded(owner, [&] { Step(*run); });
    handle.m_run = run;
    return handle;
}

void RoutineRunner::Resume(Pass pass) {
    // The count is fixed first, so routines started during this round wait for a later pass.
    for (size_t i = 0, count = m_runs.size(); i < count; ++i) {
        RoutineHandle::Run& run = *m_runs[i];
        if (!IsLive(run)) continue;
        const bool survived = Guarded(*run.owner, [&] {
            if (IsDue(run, pass)) Step(run);
        });
        // Needed for a wait condition that throws inside IsDue, before Step could mark the run.
        if (!survived) run.over = true;
    }
    std::erase_if(m_runs, [](const auto& run) { return !IsLive(*run); });
}

bool RoutineRunner::IsLive(const RoutineHandle::Run& run) {
    // StopAllRoutines raises the owner's epoch: runs started at 3 are dead once it is 4, while new
    // ones carry the 4.
    return !run.over && run.owner && run.owner->m_routineEpoch == run.ownerEpoch;
}

Routine::promise_type& RoutineRunner::Innermost(const Routine& routine) {
    Routine::promise_type& promise = routine.m_frame.promise();
    const Routine::Frame inner = promise.inner.m_frame;
    // An inner routine that is done no longer counts, which gives the turn back to the one
    // awaiting it.
    return inner && !inner.done() ? Innermost(promise.inner) : promise;
}

bool RoutineRunner::IsDue(const RoutineHandle::Run& run, Pass pass) {
    const Wait& wait = Innermost(run.routine).wait;
    // A wait begun in frame 10 is due in frame 11 at the earliest, even one of 0 seconds.
    const bool laterFrame = pass == Pass::Update && Time::Frame() > run.lastFrame;
    switch (wait.m_kind) {
        case Wait::Kind::Frame: return laterFrame && (!wait.m_condition || wait.m_condition());
        case Wait::Kind::GameTime: return laterFrame && Time::Now() + kTolerance >= wait.m_until;
        case Wait::Kind::RealTime: return laterFrame && Time::RealNow() + kTolerance >= wait.m_until;
        case Wait::Kind::EndOfFrame: return pass == Pass::EndOfFrame;
        case Wait::Kind::PhysicsStep: return pass == Pass::PhysicsStep;
    }
    return false;
}

/// Runs on to the next real wait, into routines that are awaited and out of those that end.
void RoutineRunner::Step(RoutineHandle::Run& run) {
    run.lastFrame = Time::Frame();
    while (IsLive(run)) {
        Routine::promise_type& promise = Innermost(run.routine);
        const auto frame = Routine::Frame::from_promise(promise);
        // Destroys the finished inner routine, so that the test at the end of the loop sees only
        // one awaited during this resume.
        promise.inner = {};
        frame.resume();
        // A failure at any depth ends the whole run; the awaiting routine does not get to catch
        // it.
        if (promise.failure || run.routine.m_frame.done()) run.over = true;
        if (promise.failure) std::rethrow_exception(promise.failure);
        // Stops only at a real wait. If the frame ended, the next turn resumes its parent; if it
        // awaited a routine, the next turn enters that.
        if (!frame.done() && !promise.inner.m_frame) return;
    }
}

}  // namespace kavrel
