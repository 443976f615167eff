#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/base/DateTime.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

class TypeRegistry;

/// A service that lives as long as the world, with a hook in each phase of the frame.
class System {
public:
    System(const System&) = delete;
    virtual ~System() = default;

    /// Input and messages, before anything else. Also at time scale 0.
    virtual void BeginFrame() {}
    /// One physics step, after the components' step callbacks.
    virtual void Simulate() {}
    virtual void BeforeUpdate() {}
    /// After the updates and routines.
    virtual void Animate() {}
    /// After the late updates and destruction, when nothing will move again in this frame.
    virtual void AfterUpdate() {}
    virtual void Render() {}
    /// After the debug GUI has been laid out, before the end-of-frame routines.
    virtual void EndFrame() {}

    /// After the components have heard of a pause or of the quit, and before they hear of a resume.
    virtual void Suspend() {}
    virtual void Resume() {}

protected:
    /// Within a phase, lower orders run first, and equal ones as they were created.
    explicit System(int order = 0) : m_order(order) {}

private:
    friend class World;
    int m_order;
};

struct WorldSettings {
    /// Searched in order, before the assets that the build put beside the program.
    std::vector<std::filesystem::path> assetFolders;
    uint64_t seed = 1;
    /// With this, the calendar starts here and follows the frames instead of the machine's clock.
    std::optional<DateTime> calendarStart;
    bool debugBuild = false;
};

/// Owns every scene object and service, and runs the frames. One exists at a time.
class World {
public:
    /// The registry must outlive the world.
    World(const TypeRegistry& types, WorldSettings settings);
    World(const World&) = delete;
    ~World();

    static World& Current();
    static bool Exists() { return s_current != nullptr; }
    /// Tells this world from earlier ones in the same process.
    static int Serial() { return s_serial; }
    static const TypeRegistry& Types() { return Current().m_types; }
    static const WorldSettings& Settings() { return Current().m_settings; }

    /// The service of that type, made on first use unless it was provided.
    template <std::derived_from<System> T>
    static T& Get() {
        if (s_system<T>) [[likely]]
            return static_cast<T&>(*s_system<T>);
        if constexpr (std::is_default_constructible_v<T>) return Provide<T>(std::make_unique<T>());
        throw std::logic_error("a service was used before it was provided");
    }
    template <std::derived_from<System> T>
    static T* Find() {
        return static_cast<T*>(s_system<T>);
    }
    /// Puts a service, or a stand-in derived from it, in place before its first use.
    template <std::derived_from<System> T>
    static T& Provide(std::unique_ptr<T> system) {
        return static_cast<T&>(Current().Adopt(std::move(system), s_system<T>));
    }

    static std::span<SceneObject* const> Roots() { return Current().m_roots; }
    /// Visits every scene object, parents first.
    static void Walk(Inactive inactive, const std::function<void(SceneObject&)>& visit);
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        Walk(inactive, [&](SceneObject& object) { object.Collect(found); });
        return found;
    }

    /// Runs the hooks that precede the first scene, loads it (by default the first of the list), and reports
    /// one resume.
    void Launch(std::string_view scene = {});
    /// A later scene missed the launch's resume, and its sessions begin with one: this gives it its own.
    void ResumeNewScene();
    void RunFrame(float realSeconds);
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    /// Tells every component, once. The owner of the world then stops running frames.
    void Quit();

private:
    friend class Application;
    friend class Calendar;
    friend class Scenes;
    friend SceneObject;
    friend void Destroy(Ref<Object> object);
    friend bool IsDoomed(Ref<Object> object);

    struct OwnedSystem {
        std::unique_ptr<System> system;
        System** slot;
    };

    System& Adopt(std::unique_ptr<System> system, System*& slot);
    void RunSystems(void (System::*phase)());
    void RunPhysicsSteps();
    void Broadcast(const std::function<void(Component&)>& call);
    void DestroyDoomed();
    void DestroyRoots(bool persistentToo);
    static void CollectDying(Object* object, std::vector<Component*>& dying);
    static void Free(Object* object);

    static inline World* s_current = nullptr;
    static inline int s_serial = 0;
    template <class T>
    static inline System* s_system = nullptr;

    const TypeRegistry& m_types;
    WorldSettings m_settings;
    std::vector<SceneObject*> m_roots;
    std::vector<Ref<Object>> m_doomed;
    std::vector<OwnedSystem> m_systems;
    std::vector<System*> m_systemOrder;
    TimeSpan m_calendarShift;
    Event<> m_onQuitting;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_hasQuit = false;
};

/// The running program, as the game sees it.
class Application {
public:
    static bool IsDebugBuild() { return World::Settings().debugBuild; }
    /// Asks for a quit at the end of this frame.
    static void Quit() { World::Current().m_quitRequested = true; }
    static bool IsQuitRequested() { return World::Current().m_quitRequested; }
    /// Raised at the quit, before the components are told.
    static Event<>& OnQuitting() { return World::Current().m_onQuitting; }
};

/// A static that starts afresh in each world, so that nothing leaks from one run in a process to the next.
/// Game state that is not the process's own lives in one of these, or in the world itself.
///
/// It reads and assigns as the value it holds (`IsShowing = true`, `if (IsShowing)`). In each world the value
/// starts as a copy of the initial one, or default-constructed when there is none.
template <class T>
class WorldLocal {
public:
    WorldLocal() = default;
    WorldLocal(T initial) requires std::copy_constructible<T> : m_initial(std::move(initial)) {}
    WorldLocal(const WorldLocal&) = delete;
    /// One local takes another's value as `a = T(b)`: a copy of the whole would take its world and initial.
    WorldLocal& operator=(const WorldLocal&) = delete;

    T& operator*() const {
        if (m_serial != World::Serial()) [[unlikely]] {
            m_serial = World::Serial();
            if constexpr (std::copy_constructible<T>) {
                if (m_initial) return m_value.emplace(*m_initial);
            }
            m_value.emplace();
        }
        return *m_value;
    }
    /// On a `Ref`, it reaches through to what the handle points at.
    decltype(auto) operator->() const {
        if constexpr (std::derived_from<T, RefBase>) {
            return static_cast<T&>(**this);
        } else {
            return &**this;
        }
    }
    operator T&() const { return **this; }
    explicit operator bool() const requires std::derived_from<T, RefBase> { return bool(**this); }
    WorldLocal& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    std::optional<T> m_initial;
    // Made afresh on the first use in each world, which counts as reading it.
    mutable std::optional<T> m_value;
    mutable int m_serial = -1;
};

}  // namespace kavrel
