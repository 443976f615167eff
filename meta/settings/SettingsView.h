#pragma once

#include "monetization/ads/AdPlacement.h"
#include "platform/scene/World.h"

namespace kavrel {

class Button;
class Image;
class Sprite;

/// The popup with the sound and vibration switches and the legal pages.
class SettingsView final : public PanelBase {
public:
    static void Describe(Type<SettingsView>& type);

    static inline WorldLocal<bool> IsShowing{false};

    void Show() override;
    void Hide() override;

private:
    void Start() override;
    void RefreshSwitches();
    void ShowSwitch(Button& button, Image& offMark, bool on) const;

    Ref<Button> closeButton;
    Ref<Button> privacyButton;
    Ref<Button> userButton;
    Ref<Button> musicButton;
    Ref<Button> vibrateButton;
    Ref<Image> musicButton_offImage;
    Ref<Image> vibrateButton_offImage;
    /// A switch's face while it is on and off; an empty one leaves the face as it is.
    Ref<Sprite> switchOnFace;
    Ref<Sprite> switchOffFace;
};

/// The lobby's button that opens it.
class SettingButton final : public Component {
public:
    static void Describe(Type<SettingButton>& type);
    void OnClick();

private:
    void Start() override;

    Ref<CanvasGroup> m_canvasGroup;
    Ref<SettingsView> settingsView;
};

}  // namespace kavrel
