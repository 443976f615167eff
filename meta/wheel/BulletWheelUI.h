#pragma once

#include "gameplay/guns/InputController.h"
#include "platform/base/DateTime.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace kavrel {
class Button;
class Image;
class ParticleSystem;
class Material;
class Text;
class UiView;
}  // namespace kavrel

namespace kavrel {

inline namespace NarvLib {
class EnergyButton;
}

/// The lottery wheel, whose prize is a special bullet for one level. Every launch passes through it, so that
/// it can open by itself first.
class BulletWheelUI final : public Component {
public:
    static void Describe(Type<BulletWheelUI>& type);

    static inline WorldLocal<bool> isShowing{false};

    static DateTime GetNextFreeSpinDate();
    static TimeSpan GetTimeUntilNextFreeSpin(DateTime date) { return GetNextFreeSpinDate() - date; }
    static bool HasFreeSpin(DateTime date) { return GetTimeUntilNextFreeSpin(date) < TimeSpan(); }

    /// Both are ignored while a spin is under way.
    void LaunchWheel();
    void RespinWheel();
    /// The same, paid by the energy button's product, whose prize is kept until its level starts.
    void EnergySpin() { PayFor(energyButton, &BulletWheelUI::LaunchWheel); }
    void EnergyRespin() { PayFor(energyButton_retry, &BulletWheelUI::RespinWheel); }
    /// Launches the level with the prize.
    void CloseUI();
    void NoThanksClick();

private:
    /// How far past a whole turn the wheel runs on, once it is told to stop.
    static constexpr float ANGLE_TO_STOP = 45.583438873291016f;
    static constexpr float kTopSpeed = 540;

    void Wake() override;
    void Start() override;
    void LateUpdate() override;
    void CheckAutoPop(Delegate<> callBack);
    void OnShow();
    void RefreshButton();

    void PayFor(Ref<EnergyButton> button, void (BulletWheelUI::*spin)());
    /// Gives back what paid for a spin that a quit or a kill cut short.
    static void RefundCutSpin();
    void Spin();
    void StopWheel();
    void OnStopped();
    void ShowEndPanel(int sector);
    void HideTypePanels();
    void BlendBackground(Color top, Color bottom, float seconds);
    int SectorAt(float angle) const;

    Ref<SceneObject> m_wheelTransform;
    /// What shrinks away for the end panel: the wheel with its pointer.
    Ref<SceneObject> m_wheelRoot;
    Ref<UiView> m_uiView;
    Ref<SceneObject> m_buttonPanel;
    Ref<SceneObject> m_buttonFree;
    Ref<SceneObject> m_buttonPlay;
    std::vector<Ref<Button>> m_buttonsToDisable;
    float m_minWheelTime = 1.5f;
    float m_maxWheelTime = 2.5f;
    /// Each flares up and fades.
    Ref<ParticleSystem> m_unlockFX;
    Ref<ParticleSystem> m_endPanelFX;
    // By sector. Sector 0 lies clockwise of the pointer while the wheel is upright.
    std::vector<BulletType> m_bulletType;
    std::vector<Ref<SceneObject>> m_icons;
    std::vector<Ref<SceneObject>> m_typePanels;
    std::vector<Color> m_topColors;
    std::vector<Color> m_bottomColors;
    float m_timeBeforeEndPanel = 1;
    Ref<Image> m_backgroundGradient;
    /// Both optional.
    Ref<EnergyButton> energyButton;
    Ref<EnergyButton> energyButton_retry;

    /// Degrees a second, and degrees.
    float WheelSpeed = 0;
    float m_angle = 0;
    Ref<Material> m_backgroundMaterial;
    Color m_defaultTopColor;
    Color m_defaultBottomColor;
    int m_lastSector = -1;
    int m_passingSector = 0;
    bool m_isRespin = false;
    bool m_isSpinning = false;
    /// The spin under way was paid for with a product.
    bool m_isPaid = false;
    /// The launch that the wheel is holding, if any.
    Delegate<> tmpCallBack;
};

/// The lobby's way to the wheel, with the time left until the next free spin.
class WheelButton final : public Component {
public:
    static void Describe(Type<WheelButton>& type);

private:
    void Start() override;
    void Update() override;
    void OnShow();

    Ref<UiView> m_uiView;
    Ref<SceneObject> m_timerWidget;
    std::vector<Ref<SceneObject>> m_timerDoneHideObjects;
    Ref<Text> m_timerText;
    std::optional<int> m_lastSeconds;
};

/// The lobby's way to the laser offer, in the scenarios that have one.
class LaserButton final : public Component {
public:
    static void Describe(Type<LaserButton>& type);

private:
    void Start() override;
    void OnShow();

    Ref<UiView> m_uiView;
};

}  // namespace kavrel
