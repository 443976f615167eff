#pragma once

#include "framework/states/NGameManager.h"
#include "platform/base/Color.h"

namespace kavrel {
class Button;
class UiView;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// On the view that ends a level. It leads back to the lobby, through a fade if it is set to.
class ResultScreen : public Component {
public:
    static void Describe(Type<ResultScreen>& type);

    void ChangeState();

protected:
    void Start() override;
    void Leave();
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

    Ref<UiView> m_uiView;
    bool m_inFade = false;

private:
    NEGameState m_stateOnRetry = NEGameState::LOBBY;
    std::string m_gameEvent = "LeaveGame";
    bool m_useFadeToColor = false;
    Color m_fadeColor = kBlack;
    float m_fadeInDuration = 0.2f;
    float m_fadeOutDuration = 0.2f;
};

class WinScreen final : public ResultScreen {
public:
    static void Describe(Type<WinScreen>& type);

    static inline Event<> OnShowEvent;
    static inline Event<> OnHideEvent;
    /// Says whether the reward was multiplied.
    static inline Event<bool> OnNextLevel;

    void OnNextLevelClicked(bool isMultiple);

private:
    void OnShow() override;
    void OnHide() override { OnHideEvent(); }

    Ref<Button> m_singRewardBtn;
};

class GameOverScreen final : public ResultScreen {
public:
    static void Describe(Type<GameOverScreen>& type);

    static inline Event<> OnShowEvent;
    static inline Event<> OnHideEvent;
    static inline Event<> OnRetry;
    /// The first tap on free space. There is no other until `EndGameOver`.
    Event<> OnGameOverSkip;

    void EndGameOver();
    void OnRetryClicked();

private:
    void Update() override;
    void OnShow() override { OnShowEvent(); }
    void OnHide() override { OnHideEvent(); }

    bool m_wantToSkipGameOver = false;
};

}  // namespace kavrel::inline NarvLib
