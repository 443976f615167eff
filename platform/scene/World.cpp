/*
 * Runs the world's frames and decides when what lives in it is made, told and freed. RunFrame sets
 * the clock first, then alternates service phases with the scheduler's component callbacks, and
 * frees doomed objects between the late updates and rendering. Destroy only queues an object;
 * DestroyDoomed later takes the queue in rounds. Services register through Adopt, and the
 * destructor tears them down in reverse order while the current world stays reachable.
 */
#include "platform/scene/World.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Scenes.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/scene/detail/Scheduler.h"

namespace kavrel {
namespace {

/// A slower frame slows the game down, rather than asking for ever more physics steps.
constexpr float kLongestFrame = 0.1f;

template <class F>
void RunLogged(F&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

}  // namespace

Time::State Time::s_state;

DateTime Calendar::Now() {
    const World& world = World::Current();
    const std::optional<DateTime> start = world.m_settings.calendarStart;
    return (start ? *start + TimeSpan::FromSeconds(Time::RealNow()) : DateTime::FromSystemClock()) +
           world.m_calendarShift;
}

void Calendar::Advance(TimeSpan span) {
    TimeSpan& shift = World::Current().m_calendarShift;
    // Now() already contains the shift, so the second bracket is the unshifted time. With a
    // calendar start, a shift of 2 hours and a span of 3 hours leave a shift of 5.
    shift = (Now() + span) - (Now() - shift);
}

void Destroy(Ref<Object> object) {
    if (object) World::Current().m_doomed.push_back(object);
}

bool IsDoomed(Ref<Object> object) { return std::ranges::count(World::Current().m_doomed, object) > 0; }

World::World(const TypeRegistry& types, WorldSettings settings)
    : m_types(types), m_settings(std::move(settings)) {
    if (s_current) throw std::logic_error("only one world can exist at a time");
    m_settings.assetFolders.push_back(Assets::BuiltFolder());
    s_current = this;
    // A new serial makes every WorldLocal rebuild its value on its next read.
    ++s_serial;
    Time::s_state = {};
    Random::Seed(m_settings.seed);
}

// The roots go in a loop because an OnDestroy callback may create new ones, and they go before the
// services that such callbacks may still use.
World::~World() {
    while (!m_roots.empty()) DestroyRoots(true);
    Get<Scheduler>().routines.Clear();
    Assets::UnloadAll();
    while (!m_systems.empty()) {
        OwnedSystem last = std::move(m_systems.back());
        m_systems.pop_back();
        // The slot is cleared only after the service's destructor has run, so Find and Get still
        // reach the service until then.
        last.system.reset();
        *last.slot = nullptr;
    }
    s_current = nullptr;
}

World& World::Current() {
    if (!s_current) throw std::logic_error("there is no world");
    return *s_current;
}

System& World::Adopt(std::unique_ptr<System> system, System*& slot) {
    if (slot) throw std::logic_error("a service was provided after its first use");
    slot = system.get();
    m_systems.push_back({std::move(system), &slot});
    return *slot;
}

void World::RunSystems(void (System::*phase)()) {
    // The size of m_systemOrder is also the index of the first service not yet placed in it. With
    // orders 0 and 5 in place, a new 0 goes between them, after its equal. A service made during a
    // phase joins at the next call.
    while (m_systemOrder.size() < m_systems.size()) {
        System* added = m_systems[m_systemOrder.size()].system.get();
        m_systemOrder.insert(std::ranges::upper_bound(m_systemOrder, added->m_order, {}, &System::m_order),
                             added);
    }
    for (System* system : m_systemOrder) RunLogged([&] { (system->*phase)(); });
}

void World::Walk(Inactive inactive, const std::function<void(SceneObject&)>& visit) {
    for (size_t i = 0; i < Roots().size(); ++i) {
        if (inactive == Inactive::Include || Roots()[i]->IsActive()) Roots()[i]->Walk(visit, inactive);
    }
}

void World::Launch(std::string_view scene) {
    for (const auto hook : m_types.beforeFirstScene) RunLogged(hook);
    Scenes::LoadNow(scene.empty() ? Scenes::NameAt(0) : scene);
    for (const auto hook : m_types.afterFirstScene) RunLogged(hook);
    Broadcast([](Component& component) { component.OnApplicationPause(false); });
}

void World::ResumeNewScene() {
    // While paused, nothing is sent here: the broadcast in SetPaused will reach the new scene with
    // the rest.
    if (m_paused) return;
    Broadcast([](Component& component) {
        if (!component.Owner().Root().m_persistent) component.OnApplicationPause(false);
    });
}

void World::RunFrame(float realSeconds) {
    Time::State& time = Time::s_state;
    ++time.frame;
    time.realDelta = realSeconds;
    // A frame of 0.25 s at scale 1 gives a delta of 0.1, while realDelta stays 0.25.
    time.delta = std::min(realSeconds, kLongestFrame) * Time::Scale();
    time.realNow += time.realDelta;
    time.now += time.delta;

    Scheduler& scheduler = Get<Scheduler>();
    RunSystems(&System::BeginFrame);
    scheduler.RunStarts();
    RunPhysicsSteps();

    RunSystems(&System::BeforeUpdate);
    scheduler.Run(Callback::Update);
    scheduler.routines.Resume(RoutineRunner::Pass::Update);
    RunSystems(&System::Animate);
    // Components enabled during the updates, routines or animation start here, in time for this
    // frame's late update.
    scheduler.RunStarts();

    scheduler.Run(Callback::LateUpdate);
    DestroyDoomed();
    RunSystems(&System::AfterUpdate);

    RunSystems(&System::Render);
    scheduler.Run(Callback::DrawDebugGui);
    RunSystems(&System::EndFrame);
    scheduler.routines.Resume(RoutineRunner::Pass::EndOfFrame);
}

void World::RunPhysicsSteps() {
    Time::State& time = Time::s_state;
    Scheduler& scheduler = Get<Scheduler>();
    // Callbacks in the loop read the delta as one step; the frame's own value is put back at the
    // end. Time short of a full step stays in unsimulated: if the step were 0.02, then 0.05 would
    // run two steps and carry about 0.01 into the next frame.
    const float frameDelta = std::exchange(time.delta, Time::kStep);
    for (time.unsimulated += frameDelta; time.unsimulated >= Time::kStep; time.unsimulated -= Time::kStep) {
        scheduler.Run(Callback::PhysicsStep);
        RunSystems(&System::Simulate);
        scheduler.routines.Resume(RoutineRunner::Pass::PhysicsStep);
        scheduler.RunStarts();
    }
    time.delta = frameDelta;
}

void World::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    if (!paused) RunSystems(&System::Resume);
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    if (paused) RunSystems(&System::Suspend);
}

void World::Quit() {
    // This flag is separate from m_quitRequested because Application::Quit sets that one
    // beforehand, and testing it here would skip the whole quit.
    if (std::exchange(m_hasQuit, true)) return;
    m_quitRequested = true;
    RunLogged(m_onQuitting);
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    RunSystems(&System::Suspend);
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> components = FindAll<Component>();
    std::ranges::stable_sort(components, {},
                             [](Ref<Component> component) { return component->GetType().WakeOrder(); });
    for (const Ref<Component> component : components) Guarded(*component, [&] { call(*component); });
}

void World::DestroyRoots(bool persistentToo) {
    for (SceneObject* root : m_roots) {
        if (persistentToo || !root->m_persistent) Destroy(root);
    }
    DestroyDoomed();
}

// In rounds, each disabling everything, then telling it, then freeing it: what dies together can still reach
// each other in its last callbacks.
void World::DestroyDoomed() {
    while (!m_doomed.empty()) {
        // Takes the queue away, so that whatever an OnDestroy queues forms the next round instead
        // of growing the vector being read.
        const std::vector<Ref<Object>> doomed = std::exchange(m_doomed, {});
        std::vector<Component*> dying;
        for (const Ref<Object> object : doomed) CollectDying(object.Get(), dying);
        for (Component* component : dying) component->Reconcile();
        for (Component* component : dying) {
            if (component->m_woken) Guarded(*component, [&] { component->OnDestroy(); });
        }
        for (const Ref<Object> object : doomed) Free(object.Get());
    }
}

void World::CollectDying(Object* object, std::vector<Component*>& dying) {
    const auto add = [&](Component& component) {
        // The flag lists a component once, even when both its object and a parent of that object
        // are doomed.
        if (!std::exchange(component.m_dying, true)) dying.push_back(&component);
    };
    if (auto* component = dynamic_cast<Component*>(object)) add(*component);
    if (auto* top = dynamic_cast<SceneObject*>(object)) {
        top->Walk([&](SceneObject& below) {
            for (const auto& component : below.m_components) add(*component);
        });
    }
}

void World::Free(Object* object) {
    if (auto* asset = dynamic_cast<Asset*>(object)) {
        Assets::Unload(*asset);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        auto& siblings = component->Owner().m_components;
        const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Ownership leaves the list before the component dies at the end of this block, so its
        // destructor runs when the list no longer holds it.
        const std::unique_ptr<Component> owned = std::move(*slot);
        siblings.erase(slot);
    } else if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        if (sceneObject->IsTemplate())
            return Log::Error("{}: a template cannot be destroyed", sceneObject->Path());
        // Disables what a last callback may have put under it.
        sceneObject->SetActive(false);
        sceneObject->Unlink();
        delete sceneObject;
    }
}

}  // namespace kavrel
