/*
 * Runs controllers so that an animator does work only when something is due. The schedule calls
 * Tick, which moves the playheads on by the time since m_clockAtTick, raises the events passed,
 * tries the transitions and books the next wake-up from SecondsUntilNeeded. In between, Blend and
 * CurrentState work out the present from the stored playheads plus Elapsed. Whatever may change
 * the outcome sooner, such as a new parameter value or a jump to another state, must therefore
 * call SleepFor(0). Parameter values are valid only after Prepare, and m_current.state is sure to
 * be set only after Begin.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationInstancing.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace kavrel {

/// When each enabled animator next has something to do. A sleeping one costs a comparison a frame.
class AnimatorSchedule final : public System {
public:
    size_t Add(Animator& animator) {
        if (m_freeSlots.empty()) {
            m_freeSlots.push_back(m_entries.size());
            m_entries.emplace_back();
        }
        const size_t slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_entries[slot] = {0, &animator};
        return slot;
    }

    void Remove(size_t slot) {
        // The empty entry is due at infinity, so Animate skips it and never follows its null
        // pointer.
        m_entries[slot] = {};
        m_freeSlots.push_back(slot);
    }

    void SetDue(size_t slot, double gameTime) { m_entries[slot].due = gameTime; }

private:
    struct Entry {
        double due = kInfinity;
        Animator* animator = nullptr;
    };

    void Animate() override {
        // By index, since a tick can raise events that enable another animator, and Add may then
        // move the entries in memory.
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].due > Time::Now()) continue;
            Animator& animator = *m_entries[i].animator;
            Guarded(animator, [&] { animator.Tick(); });
        }
    }

    std::vector<Entry> m_entries;
    std::vector<size_t> m_freeSlots;
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::m_controller)
        .Field("realTime", &Animator::m_realTime)
        .Method<std::string>("SetTrigger",
                             [](Animator& animator, const std::string& name) { animator.SetTrigger(name); })
        .Method<std::string>("Play",
                             [](Animator& animator, const std::string& name) { animator.Play(name); });
}

void Animator::Wake() { Prepare(); }

void Animator::OnEnable() {
    // Dates the last tick back by the time that had run before disabling. With 0.3 s elapsed and
    // the clock at 20, it becomes 19.7, and Elapsed goes on from 0.3.
    m_clockAtTick = Clock() - m_elapsedWhenDisabled;
    m_scheduleSlot = World::Get<AnimatorSchedule>().Add(*this);
}

void Animator::OnDisable() {
    // Must be read while the slot is still held, since Elapsed follows the clock only then.
    m_elapsedWhenDisabled = Elapsed();
    World::Get<AnimatorSchedule>().Remove(*std::exchange(m_scheduleSlot, std::nullopt));
    if (!Owner().IsActive()) return Reset();
    if (!IsEnabled() && m_posedFrame != Time::Frame()) ApplyPose();
}

/// Others may set parameters before this component has woken. False without a controller.
bool Animator::Prepare() {
    // m_prepared is set before the work is done, because Reset below calls Prepare again and would
    // otherwise recurse without end. Without a controller it stays false, so a later one is still
    // prepared.
    if (!m_controller || std::exchange(m_prepared, true)) return bool(m_controller);
    m_skins = Owner().GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
    std::erase_if(m_skins, [this](Ref<SkinnedMeshRenderer> skin) { return skin->GetAnimator() != this; });
    for (const AnimatorController::State& state : m_controller->states) {
        if (m_skins.empty() && state.clip) m_poser.Bind(*state.clip, Owner());
    }
    Reset();
    return true;
}

/// Sees to it that a state is playing.
bool Animator::Begin() {
    if (!Prepare()) return false;
    if (!m_current.state && !TakeFirstOf(m_controller->entry, false)) Enter(0, std::nullopt, 0);
    return true;
}

void Animator::Reset() {
    if (!Prepare()) return;
    for (size_t i = 0; const auto& parameter : m_controller->parameters) m_values[i++] = parameter.initial;
    // Each clip on show is applied as the outgoing one with nothing coming in, as Enter does for a
    // state that drops out. The blend has to be taken before the playheads are cleared.
    if (m_skins.empty() && m_current.state) {
        const ClipBlend blend = Blend();
        for (const ClipBlend::Point& point : {blend.previous, blend.current})
            m_poser.Apply({.previous = point});
    }
    m_current = m_previous = {};
    if (m_instancing) m_instancing->Stop();
    SleepFor(0);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    if (controller == m_controller) return;
    // Runs while the old controller is still set: its clips may have moved objects, and the
    // playheads point into its states.
    Reset();
    m_controller = controller;
    m_prepared = false;
    Prepare();
}

double Animator::Clock() const { return m_realTime ? Time::RealNow() : Time::Now(); }
double Animator::Elapsed() const { return m_scheduleSlot ? Clock() - m_clockAtTick : m_elapsedWhenDisabled; }

void Animator::SetRealTime(bool realTime) {
    // The elapsed time is carried over between the clocks: 2 s elapsed with the new clock at 50
    // puts the last tick at 48.
    const double elapsed = Elapsed();
    m_realTime = realTime;
    m_clockAtTick = Clock() - elapsed;
    SleepFor(0);
}

void Animator::SleepFor(double seconds) const {
    if (!m_scheduleSlot) return;
    // The schedule runs on game time, which says nothing of when a span of real time will be over.
    const bool unknown = m_realTime && std::isfinite(seconds);
    World::Get<AnimatorSchedule>().SetDue(*m_scheduleSlot, unknown ? 0 : Time::Now() + seconds);
}

void Animator::SetFloat(NameId parameter, float value) {
    if (!Prepare()) return;
    if (const std::optional<size_t> index = m_controller->FindParameter(parameter)) {
        // An unchanged value does not end the sleep, so it may be set in every frame.
        if (std::exchange(m_values[*index], value) != value) SleepFor(0);
    } else if (!std::exchange(m_warned, true)) {
        Log::Warning("{}: {} lacks a parameter that the game sets", Path(), m_controller->Path());
    }
}

float Animator::GetFloat(NameId parameter) {
    const std::optional<size_t> index = Prepare() ? m_controller->FindParameter(parameter) : std::nullopt;
    return index ? m_values[*index] : 0;
}

void Animator::CopyParameters(Animator& other) {
    if (!other.Prepare()) return;
    for (size_t i = 0; const auto& parameter : other.m_controller->parameters)
        SetFloat(parameter.name, other.m_values[i++]);
}

void Animator::Play(NameId state, float normalizedTime) {
    const std::optional<size_t> index = Prepare() ? m_controller->FindState(state) : std::nullopt;
    if (!index) throw std::invalid_argument(Path() + " lacks the state that it was asked to play");
    // A given time, even 0, takes precedence over the state's offset parameter.
    Enter(*index, normalizedTime, 0);
}

float Animator::SpeedOf(const AnimatorController::State& state) const {
    return state.speed * (state.speedParameter ? m_values[*state.speedParameter] : 1);
}

double Animator::PassesPerSecond(const AnimatorController::State& state) const {
    // Speed 1.5 on a clip of 2 s gives 0.75 passes a second. Without a clip a pass lasts one
    // second at speed 1, so exit times still run.
    return SpeedOf(state) / (state.clip ? state.clip->Length() : 1.0);
}

void Animator::Enter(size_t index, std::optional<float> passes, float fade) {
    const AnimatorController::State& state = m_controller->states[index];
    // What only the state before the last one moved has no one left to bring it back to rest.
    if (m_skins.empty() && m_previous.state) m_poser.Apply({.previous = Blend().previous});
    const double start = passes.value_or(state.offsetParameter ? m_values[*state.offsetParameter] : 0);
    m_previous = m_current;
    // Events count as raised to just below the start. RaiseEvents leaves out its lower bound, so
    // one at the very start would otherwise be lost.
    m_current = {&state, start, PassesPerSecond(state), std::nextafter(start, -1e9)};
    m_fade = fade;
    m_faded = m_elapsedWhenDisabled = 0;
    m_clockAtTick = Clock();
    SleepFor(0);
}

Animator::StateInfo Animator::CurrentState() {
    if (!Begin()) return {};
    const AnimatorController::State& state = *m_current.state;
    return {state.name, static_cast<float>(m_current.passes + m_current.passesPerSecond * Elapsed()),
            SpeedOf(state), state.clip};
}

ClipBlend Animator::Blend() {
    if (!Begin()) return {};
    const double elapsed = Elapsed();
    const auto pointOf = [elapsed](const Playhead& head) -> ClipBlend::Point {
        const AnimationClip* clip = head.state ? head.state->clip.Get() : nullptr;
        return {clip, clip ? clip->SecondsAt(head.passes + head.passesPerSecond * elapsed) : 0};
    };
    // A fade of 0.4 s that is 0.1 s in gives 0.25. A fade of 0 never counts as fading, so nothing
    // is divided by zero.
    const bool fading = m_previous.state && m_faded + elapsed < m_fade;
    return {pointOf(m_current), pointOf(m_previous),
            fading ? static_cast<float>((m_faded + elapsed) / m_fade) : 1};
}

void Animator::ApplyPose() {
    if (!Prepare()) return;
    m_posedFrame = Time::Frame();
    const ClipBlend blend =
        m_instancing && m_instancing->IsActiveAndEnabled() ? m_instancing->Blend() : Blend();
    for (const Ref<SkinnedMeshRenderer> skin : m_skins) {
        if (skin) skin->PoseBones(blend);
    }
}

void Animator::Tick() {
    if (!Begin()) return SleepFor(kInfinity);
    const double elapsed = Elapsed();
    // The time is moved into the playheads at the speed they had while it passed. The speed is
    // read anew only after the events, so a changed parameter does not act backwards.
    m_clockAtTick = Clock();
    m_faded += elapsed;
    for (Playhead* head : {&m_previous, &m_current}) head->passes += head->passesPerSecond * elapsed;
    if (m_fade > 0) RaiseEvents(m_previous);
    RaiseEvents(m_current);
    // An event may have disabled or reset this animator.
    if (!IsActiveAndEnabled() || !m_current.state) return;

    m_current.passesPerSecond = PassesPerSecond(*m_current.state);
    const bool moved =
        TakeFirstOf(m_controller->fromAny, true) || TakeFirstOf(m_current.state->transitions, false);
    // Taken before m_previous is dropped, so that the last pose of a fade still names the outgoing
    // clip to the poser.
    const ClipBlend blend = Blend();
    if (m_faded >= m_fade) m_previous = {};
    // After a move the animator stays due, as Enter left it, and the new state's transitions get
    // their turn in the next frame.
    if (!moved) SleepFor(SecondsUntilNeeded());
    if (m_skins.empty()) m_poser.Apply(blend);
}

void Animator::RaiseEvents(Playhead& playhead) {
    const AnimationClip* clip = playhead.state ? playhead.state->clip.Get() : nullptr;
    if (!clip || clip->events.empty() || playhead.passes <= playhead.eventsRaisedUntil) return;
    const double to = playhead.passes;
    // Moved on before any event is sent, since a handler may call Play and replace this playhead.
    // The loop below uses only local values.
    const double from = std::exchange(playhead.eventsRaisedUntil, to);
    const double lastPass = clip->loop ? to : 0;
    // A looping clip is walked pass by pass. With an event at 0.5 s of 2 s, going from 0.9 to 2.3
    // passes raises it at 1.25 and 2.25, but not at 0.25. Without a loop there is only pass 0.
    for (double pass = clip->loop ? std::max(std::floor(from), 0.0) : 0; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : clip->events) {
            const double at = pass + event.time / clip->Length();
            if (at > from && at <= to && !Owner().SendMessage(event.call)) {
                Log::Warning("{}: nothing hears the animation event {}", Path(), event.call);
            }
        }
    }
}

bool Animator::TakeFirstOf(const std::vector<AnimatorController::Transition>& transitions, bool fromAny) {
    for (const AnimatorController::Transition& transition : transitions) {
        if (m_current.passes < transition.exitTime) continue;
        // Otherwise a lasting condition would enter the same state again in every tick and hold it
        // at its start.
        if (fromAny && !transition.hasTrigger && &m_controller->states[transition.to] == m_current.state)
            continue;
        const auto holds = [this](const auto& condition) {
            return condition.Holds(m_values[condition.parameter]);
        };
        if (!std::ranges::all_of(transition.conditions, holds)) continue;

        // Triggers are used up only once all conditions hold; a transition that fails leaves them
        // set for another.
        for (const auto& condition : transition.conditions) {
            if (m_controller->parameters[condition.parameter].isTrigger) m_values[condition.parameter] = 0;
        }
        Enter(transition.to, std::nullopt, transition.fade);
        return true;
    }
    return false;
}

double Animator::SecondsUntilNeeded() const {
    const AnimationClip* clip = m_current.state->clip.Get();
    const double now = m_current.passes;
    const bool movesObjects =
        m_skins.empty() && clip && (clip->loop || now < 1 || m_current.passesPerSecond < 0);
    // True when an event handler has called Play in this tick: events at the new state's start are
    // yet to be raised.
    const bool owesEvents = clip && !clip->events.empty() && m_current.eventsRaisedUntil < now;
    if (m_previous.state || movesObjects || owesEvents) return 0;
    // Standing still or running backwards, it reaches no later point, so only a call such as
    // SetFloat wakes it.
    if (m_current.passesPerSecond <= 0) return kInfinity;

    double next = kInfinity;
    // Points already passed need no wake-up. A transition beyond its exit time waits on parameters
    // alone, and changing one wakes the animator.
    const auto consider = [&](double passes) { next = passes > now ? std::min(next, passes) : next; };
    for (const auto* transitions : {&m_current.state->transitions, &std::as_const(m_controller->fromAny)}) {
        for (const AnimatorController::Transition& transition : *transitions) consider(transition.exitTime);
    }
    // For a loop, this pass and the next are enough. With an event at 0.25 and 3.6 passes made at
    // 0.5 a second, 3.25 is over and 4.25 remains, which gives 1.3 s.
    for (size_t i = 0; clip && i < clip->events.size(); ++i) {
        const double at = clip->events[i].time / clip->Length();
        consider(clip->loop ? std::floor(now) + at : at);
        if (clip->loop) consider(std::floor(now) + 1 + at);
    }
    return (next - now) / m_current.passesPerSecond;
}

}  // namespace kavrel
