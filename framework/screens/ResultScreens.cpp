/*
 * Runs the two screens that end a level, from their appearance to the change of game state. A
 * click handler checks the state and m_inFade, then calls Leave, which reaches ChangeState either
 * at once or when the fade fully covers the screen. The order of events depends on that choice:
 * without a fade OnHide comes before OnNextLevel or OnRetry, with one it normally comes after.
 */
#include "framework/screens/ResultScreens.h"

#include "framework/input/InputHelper.h"
#include "framework/screens/FadeToColor.h"
#include "framework/time/ComponentExt.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiView.h"

namespace kavrel::inline NarvLib {

void ResultScreen::Describe(Type<ResultScreen>& type) {
    type.Field("m_stateOnRetry", &ResultScreen::m_stateOnRetry)
        .Field("m_gameEvent", &ResultScreen::m_gameEvent)
        .Field("m_useFadeToColor", &ResultScreen::m_useFadeToColor)
        .Field("m_fadeColor", &ResultScreen::m_fadeColor)
        .Field("m_fadeInDuration", &ResultScreen::m_fadeInDuration)
        .Field("m_fadeOutDuration", &ResultScreen::m_fadeOutDuration);
}

void ResultScreen::Start() {
    m_uiView = Owner().GetComponent<UiView>();
    m_uiView->onShowStarted.Add(this, &ResultScreen::OnShow);
}

void ResultScreen::Leave() {
    // Set before ChangeState, which clears it: without a fade that call happens right here, and
    // setting the flag afterwards would leave later clicks ignored.
    m_inFade = true;
    if (!m_useFadeToColor) return ChangeState();
    SingletonHelper::Get<FadeToColor>()->Show(m_fadeInDuration, m_fadeOutDuration, m_fadeColor,
                                              {this, &ResultScreen::ChangeState});
}

void ResultScreen::ChangeState() {
    m_inFade = false;
    SingletonHelper::Get<NGameManager>()->SetState(m_stateOnRetry);
    UiEvents::Send(m_gameEvent);
    if (m_useFadeToColor) m_uiView->HideAtOnce();
    OnHide();
}

void WinScreen::Describe(Type<WinScreen>& type) {
    type.Base<ResultScreen>()
        .Field("m_singRewardBtn", &WinScreen::m_singRewardBtn)
        .Method("OnNextLevelClicked", &WinScreen::OnNextLevelClicked)
        .Method("PlayHaptic", [](WinScreen&) { Haptics::Play(HapticType::Selection); });
}

void WinScreen::OnShow() {
    OnShowEvent();
    m_singRewardBtn->Owner().SetActive(false);
    // The button stays hidden for the first second of each showing.
    ComponentExt::InvokeAfter(this, 1, [this] { m_singRewardBtn->Owner().SetActive(true); });
}

void WinScreen::OnNextLevelClicked(bool isMultiple) {
    // The state stays VICTORY until the fade covers the screen, so m_inFade is what stops a second
    // click from raising OnNextLevel again.
    if (GameState() != NEGameState::VICTORY || m_inFade) return;
    Leave();
    OnNextLevel(isMultiple);
}

void GameOverScreen::Describe(Type<GameOverScreen>& type) {
    type.Base<ResultScreen>()
        .Method("EndGameOver", &GameOverScreen::EndGameOver)
        .Method("OnRetryClicked", &GameOverScreen::OnRetryClicked);
}

void GameOverScreen::Update() {
    if (m_uiView->IsHidden() || m_wantToSkipGameOver || GameState() != NEGameState::GAMEOVER) return;
    if (!InputHelper::IsTouchDownNoUI()) return;
    m_wantToSkipGameOver = true;
    OnGameOverSkip();
}

void GameOverScreen::EndGameOver() {
    // Lets the next game over take a skipping tap again.
    m_wantToSkipGameOver = false;
    OnRetryClicked();
}

void GameOverScreen::OnRetryClicked() {
    if (GameState() == NEGameState::GAMEOVER) {
        if (m_inFade) return;
        Leave();
    }
    // Outside GAMEOVER the event is still raised, but the screen does not leave or change the
    // state.
    OnRetry();
}

}  // namespace kavrel::inline NarvLib
