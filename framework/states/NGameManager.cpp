/*
 * Runs the game's state changes and times how long the current state has lasted. A change through
 * SetState resets the new state's clocks, sends or schedules the UI events, and then calls the
 * general listeners, the old state's exit and the new state's enter. Update advances only the
 * current state's clocks, so those of a state that was left keep their last values until it is
 * entered again.
 */
#include "framework/states/NGameManager.h"

#include "framework/time/ComponentExt.h"
#include "platform/base/Format.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/gui/Gui.h"

namespace kavrel::inline NarvLib {

void NGameStateDefinition::Describe(Type<NGameStateDefinition>& type) {
    type.Field("OnEnterGameEvent", &NGameStateDefinition::OnEnterGameEvent)
        .Field("OnLeaveGameEvent", &NGameStateDefinition::OnLeaveGameEvent)
        .Field("DelayBeforeSendingGameEvent", &NGameStateDefinition::DelayBeforeSendingGameEvent)
        .Field("DisplayStateTimer", &NGameStateDefinition::DisplayStateTimer);
}

void NGameSettings::Describe(Type<NGameSettings>& type) {
    type.Field("StateDefinitions", &NGameSettings::StateDefinitions);
}

void NGameManager::Describe(Type<NGameManager>& type) {
    type.WakeOrder(-9998).Property("State", &NGameManager::State, &NGameManager::SetState);
}

const NGameStateDefinition& NGameManager::DefinitionOf(NEGameState state) {
    // The state's number is the index, so the definitions must be listed in the order of the enum.
    return SingletonHelper::Get<NGameSettings>()->StateDefinitions.at(static_cast<size_t>(state));
}

// A listener may change the state itself, so m_state is read anew for each step.
void NGameManager::SetState(NEGameState newState) {
    // Setting the current state again does nothing: no clock is reset and no event is sent.
    if (newState == m_state) return;
    // Reset ahead of the callbacks, so that they already read zero for the new state.
    At(newState).time = At(newState).realTime = 0;
    SendUiEvents(DefinitionOf(m_state), DefinitionOf(newState));
    OnStateChanged(newState, m_state);
    At(m_state).onExit(newState, m_state);
    At(newState).onEnter(newState, m_state);
    m_state = newState;
}

void NGameManager::SendUiEvents(const NGameStateDefinition& left, const NGameStateDefinition& entered) {
    // The names are copied into the lambda because it may run after this call has returned.
    const auto send = [leave = left.OnLeaveGameEvent, enter = entered.OnEnterGameEvent] {
        if (!leave.empty()) UiEvents::Send(leave);
        if (!enter.empty()) UiEvents::Send(enter);
    };
    // The entered state's delay holds back the leave event too: with 1.5, both go out together 1.5
    // real seconds later, while the callbacks in SetState do not wait.
    if (entered.DelayBeforeSendingGameEvent > 0) {
        ComponentExt::InvokeAfterRealtime(this, entered.DelayBeforeSendingGameEvent, send);
    } else {
        send();
    }
}

void NGameManager::DrawDebugGui() {
    if (StateDefinition().DisplayStateTimer)
        Gui::Label({50, 0, 200, 30}, Format("Timer: {0:F}s", At(m_state).time));
}

void NGameManager::Update() {
    // The two clocks part when game time is scaled: at half speed, one real second adds 0.5 to
    // time and 1 to realTime.
    At(m_state).time += Time::Delta();
    At(m_state).realTime += Time::RealDelta();
}

}  // namespace kavrel::inline NarvLib
