#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace kavrel {
class UiView;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// On the lobby's view. A tap on free space runs the checks that precede a launch, then asks for the launch.
class TitleScreen final : public Component {
public:
    static void Describe(Type<TitleScreen>& type);

    /// No level starts unless a subscriber calls the step that it is given, at once or later. The step
    /// lapses once the launch is asked for anew, and so does any step once the level has started.
    static inline Event<Delegate<>> OnClickLaunchGameEvent;
    /// Never raised on the first level.
    static inline Event<> OnShowEvent;
    static inline Event<> OnHideEvent;
    static inline Event<> OnClickNoAdsEvent;
    static inline Event<> OnClickExchangeEvent;
    static inline WorldLocal<bool> showSettingBtnAtFirstLevel{false};

    /// A check answers true when it opened a popup, which must call `NextStep` as it closes.
    void RegisterOnAboutToStartCallback(std::function<bool()> check) {
        m_onGameAboutToStart.push_back(std::move(check));
    }
    void NextStep();
    /// Asks for the launch, with all the checks from the first, or with none, in place of any launch asked
    /// for before.
    void OnInput(bool callHandlers);
    void LaunchGame() { OnClickLaunchGame(); }
    void OnClickLaunchGame();
    /// The launch itself; only from the lobby.
    void ChangeState();

    void OnClickNoAds() { OnClickNoAdsEvent(); }
    void OnClickExchange() { OnClickExchangeEvent(); }

private:
    static constexpr int kFramesBeforeDelay = 6;

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnShow();
    void ApplyFirstLevelVisibility();

    bool m_useFadeToColor = false;
    std::vector<Ref<SceneObject>> m_objectsToHideFirstLevel;

    std::vector<std::function<bool()>> m_onGameAboutToStart;
    Ref<UiView> m_uiView;
    float m_timeBeforeInput = 0.25f;
    int m_frameCount = 0;
    size_t m_nextPopupToShow = 0;
    /// Counts the requests for a launch, so that a step handed out for an older one is known.
    unsigned m_launchRequest = 0;
};

}  // namespace kavrel::inline NarvLib
