#pragma once

#include <array>

#include "framework/core/Singleton.h"
#include "gameplay/guns/InputController.h"
#include "platform/scene/Event.h"
#include "platform/scene/World.h"

namespace kavrel {
class Image;
class Sprite;
class Text;
}  // namespace kavrel

namespace kavrel {

/// Offers the laser: before a level, or to keep after a victory.
class LaserRewardCallback final : public Component {
public:
    static void Describe(Type<LaserRewardCallback>& type);

    void OnReward();

private:
    void Start() override;
    void OnShow();
    void OnVictory();

    Ref<Text> m_titleText;
    Ref<Text> m_buttonText;
};

/// A popup with a picture and a background for each special bullet.
class PowerPanel : public Component {
public:
    static void Describe(Type<PowerPanel>& type);

protected:
    void Present(BulletType power, std::string_view showEvent);

private:
    /// Both by BulletType.
    std::array<Ref<SceneObject>, 4> m_powerToShow;
    std::array<Ref<Sprite>, 4> m_gradientSprites;
    Ref<Image> m_backgroundGradient;
};

/// After a victory, offers to keep a special bullet whose last level that was.
class PowerRewardCallback final : public PowerPanel {
public:
    static void Describe(Type<PowerRewardCallback>& type);

    /// From the moment the offer is decided on, before it can be seen.
    static inline WorldLocal<bool> isShowing{false};
    static inline Event<> OnHideEvent;

    void TryToShow();
    void Show();
    void OnReward();
    void OnHide();

private:
    void Wake() override;
};

/// Holds a launch, now and then, to offer a special bullet to a player who has gone without.
class PowerRewardReminder final : public PowerPanel {
public:
    static void Describe(Type<PowerRewardReminder>& type);

    bool OnGameAboutToLaunch();
    void OnReward();
    void ClosePopup();

private:
    void Wake() override { SingletonHelper::InitSingleton<PowerRewardReminder>(this); }
    void Start() override;
    void Show();

    int m_powerIndex = -1;
    int m_gameWithoutBulletType = 0;
    bool m_holdsLaunch = false;
};

}  // namespace kavrel
