#pragma once

#include <array>

#include "framework/core/Singleton.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace kavrel::inline NarvLib {

enum class NEGameState { LOADING, LOBBY, INGAME, VICTORY, GAMEOVER };
inline constexpr size_t kGameStateCount = 5;

struct NGameStateDefinition {
    static void Describe(Type<NGameStateDefinition>& type);

    std::string OnEnterGameEvent;
    std::string OnLeaveGameEvent;
    /// Real seconds by which both UI events of a change into this state are held back.
    float DelayBeforeSendingGameEvent = 0;
    bool DisplayStateTimer = false;
};

class NGameSettings final : public SettingsAssetSingleton<NGameSettings> {
public:
    static void Describe(Type<NGameSettings>& type);

    /// By NEGameState.
    std::array<NGameStateDefinition, kGameStateCount> StateDefinitions;
};

/// The game's one state machine.
class NGameManager final : public Component {
public:
    /// Takes the new state and the old, or nothing.
    using Callback = Delegate<NEGameState, NEGameState>;

    static void Describe(Type<NGameManager>& type);

    /// For the framework's own managers, which must hear of a change before the game does.
    Event<NEGameState, NEGameState> OnStateChanged;

    /// During the callbacks of a change, this is still the state being left.
    NEGameState State() const { return m_state; }
    const NGameStateDefinition& StateDefinition() const { return DefinitionOf(m_state); }
    void SetState(NEGameState newState);

    void RegisterOnEnterState(NEGameState state, Callback callback) {
        At(state).onEnter.Add(std::move(callback));
    }
    void RegisterOnExitState(NEGameState state, Callback callback) {
        At(state).onExit.Add(std::move(callback));
    }
    void UnregisterOnEnterState(NEGameState state, const Callback& callback) {
        At(state).onEnter.Remove(callback);
    }
    void UnregisterOnExitState(NEGameState state, const Callback& callback) {
        At(state).onExit.Remove(callback);
    }

    /// For a state that is not current, the length of its last visit.
    float GetTimeSinceStateEnter(NEGameState state) { return At(state).time; }
    float GetTimeSinceStateEnterUnscaled(NEGameState state) { return At(state).realTime; }

private:
    struct PerState {
        Event<NEGameState, NEGameState> onEnter;
        Event<NEGameState, NEGameState> onExit;
        float time = 0;
        float realTime = 0;
    };

    void Wake() override { SingletonHelper::InitSingleton<NGameManager>(this); }
    void Start() override { SetState(NEGameState::LOBBY); }
    void Update() override;
    void DrawDebugGui() override;

    static const NGameStateDefinition& DefinitionOf(NEGameState state);
    PerState& At(NEGameState state) { return m_states.at(static_cast<size_t>(state)); }
    void SendUiEvents(const NGameStateDefinition& left, const NGameStateDefinition& entered);

    NEGameState m_state = NEGameState::LOADING;
    std::array<PerState, kGameStateCount> m_states;
};

inline NEGameState GameState() { return SingletonHelper::Get<NGameManager>()->State(); }

}  // namespace kavrel::inline NarvLib
