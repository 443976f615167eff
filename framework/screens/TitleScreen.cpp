#include "framework/screens/TitleScreen.h"

#include "framework/input/InputHelper.h"
#include "framework/levels/LevelManager.h"
#include "framework/time/ComponentExt.h"
#include "platform/base/Log.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/UiView.h"

namespace kavrel::inline NarvLib {

namespace {

bool IsFirstLevel() { return SingletonHelper::Get<LevelManager>()->RealLevelIndex() == 0; }

void AnnounceShow() {
    if (!IsFirstLevel()) TitleScreen::OnShowEvent();
}

}  // namespace

void TitleScreen::Describe(Type<TitleScreen>& type) {
    type.Field("m_useFadeToColor", &TitleScreen::m_useFadeToColor)
        .Field("m_objectsToHideFirstLevel", &TitleScreen::m_objectsToHideFirstLevel)
        .Method("NextStep", &TitleScreen::NextStep)
        .Method("OnInput", &TitleScreen::OnInput)
        .Method("LaunchGame", &TitleScreen::LaunchGame)
        .Method("OnClickNoAds", &TitleScreen::OnClickNoAds)
        .Method("OnClickExchange", &TitleScreen::OnClickExchange)
        .Method("PlayHaptic", [](TitleScreen&) { Haptics::Play(HapticType::Selection); });
}

void TitleScreen::Wake() {
    SingletonHelper::InitSingleton<TitleScreen>(this);
    m_uiView = Owner().GetComponent<UiView>();
    m_uiView->onShowStarted.Add(this, &TitleScreen::OnShow);
}

void TitleScreen::Start() {
    ApplyFirstLevelVisibility();
    ComponentExt::InvokeAfter(this, 0.5f, &AnnounceShow);
}

void TitleScreen::OnShow() {
    Log::Info("title screen OnShow");
    ApplyFirstLevelVisibility();
    AnnounceShow();
}

void TitleScreen::ApplyFirstLevelVisibility() {
    for (const Ref<SceneObject> object : m_objectsToHideFirstLevel) {
        if (object)
            object->SetActive(!IsFirstLevel() ||
                              (showSettingBtnAtFirstLevel && object->Name() == "SettingsBar"));
    }
}

// The delay keeps a tap on the loading screen from starting a level, so it is not armed again later.
void TitleScreen::Update() {
    if (!m_uiView->IsShown()) return;
    if (m_frameCount < kFramesBeforeDelay) {
        ++m_frameCount;
    } else if (m_timeBeforeInput > 0) {
        m_timeBeforeInput -= Time::Delta();
    }
    if (m_timeBeforeInput <= 0 && GameState() == NEGameState::LOBBY && InputHelper::IsTouchDownNoUI())
        OnInput(true);
}

void TitleScreen::OnInput(bool callHandlers) {
    m_nextPopupToShow = 0;
    ++m_launchRequest;
    callHandlers ? NextStep() : OnClickLaunchGame();
}

void TitleScreen::NextStep() {
    for (size_t i = m_nextPopupToShow; i < m_onGameAboutToStart.size(); ++i) {
        if (!m_onGameAboutToStart[i]()) continue;
        m_nextPopupToShow = i + 1;
        return;
    }
    OnClickLaunchGame();
}

// A launch step that a popup still holds lapses when the launch is asked for again. A tap in the half second
// between the wheel's "no thanks" and its launch runs the checks anew, and the offer that they open has the
// say now: the old step would start the level under that offer, which unloads the level when it is taken.
void TitleScreen::OnClickLaunchGame() {
    if (GameState() != NEGameState::LOBBY) return;
    OnClickLaunchGameEvent({this, [this, request = m_launchRequest] {
                                if (request == m_launchRequest) ChangeState();
                            }});
}

// A level starts once: a step run after it began has nothing left to launch, and would only tell the HUD, the
// ads and the statistics of a second start.
void TitleScreen::ChangeState() {
    if (GameState() != NEGameState::LOBBY) return;
    UiEvents::Send("LaunchGame");
    SingletonHelper::Get<NGameManager>()->SetState(NEGameState::INGAME);
    if (m_useFadeToColor) m_uiView->HideAtOnce();
    OnHideEvent();
}

}  // namespace kavrel::inline NarvLib
