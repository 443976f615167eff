#pragma once

#include "platform/scene/DataEvent.h"
#include "platform/tween/Tween.h"

namespace kavrel {
class Canvas;
class Image;
class Sprite;
}  // namespace kavrel

namespace kavrel {

/// Shows the button beside it only while its video is ready, and hides it again once that has been watched.
/// Nothing shows it unasked: bind `TryToShow` to its view's show, or set `m_alwaysTryToShow`.
class RewardedAdButton final : public Component {
public:
    static void Describe(Type<RewardedAdButton>& type);

    /// The ad's position.
    std::string m_rewardedCodeName = "EndCoinsX5";
    DataEvent<> m_onAdWatched;

    void OnClick();
    void TriggerRewardedAd();
    void TryToShow();
    void Show();
    void Hide();
    void SetMyView(Ref<Canvas> canvas) { myView = canvas; }
    void OnRewardedAvailable(bool available);
    void OnRVWatched(bool success);

private:
    void Wake() override;
    void Update() override;
    void WatchView();
    void SetPresent(bool present);
    void SetPulsing(bool pulsing);
    void ShowIcon(bool ready);

    bool m_doNotAutoBindToButton = false;
    bool m_alwaysTryToShow = false;
    float m_buttonScale = 1.5f;
    bool m_pulseEnabled = true;
    Ref<Image> m_icon;
    Ref<Sprite> m_loadingSprite;
    bool m_resetIconOnClick = false;
    /// By default, that of the nearest view above.
    Ref<Canvas> myView;

    Ref<Sprite> m_defaultSprite;
    Quaternion m_iconRotation = kNoRotation;
    bool m_canDisplayAd = false;
    bool m_tryToShow = false;
    Tween m_lastTween;
    bool isViewShowing = false;
    bool isCheckShowWhenRVReady = false;
    bool forceRefresh = false;
    /// Real seconds until the hub is asked again.
    float timer = 0.01f;
};

}  // namespace kavrel
