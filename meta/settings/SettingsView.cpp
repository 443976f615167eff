/*
 * Runs the settings popup and the lobby button that opens it. Taps on the two switches change
 * AudioMrg, which holds their state; the view keeps no copy and redraws from there after a change
 * and before it is shown. Opening and closing also set IsShowing, and hide and show the current
 * Omni push item.
 */
#include "meta/settings/SettingsView.h"

#include "meta/audio/AudioMrg.h"
#include "monetization/sdk/CoreManager.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace kavrel {

void SettingsView::Describe(Type<SettingsView>& type) {
    type.Base<PanelBase>()
        .Field("closeButton", &SettingsView::closeButton)
        .Field("privacyButton", &SettingsView::privacyButton)
        .Field("userButton", &SettingsView::userButton)
        .Field("musicButton", &SettingsView::musicButton)
        .Field("vibrateButton", &SettingsView::vibrateButton)
        .Field("musicButton_offImage", &SettingsView::musicButton_offImage)
        .Field("vibrateButton_offImage", &SettingsView::vibrateButton_offImage)
        .Field("switchOnFace", &SettingsView::switchOnFace)
        .Field("switchOffFace", &SettingsView::switchOffFace);
}

void SettingsView::Start() {
    closeButton->onClick.Add(this, &SettingsView::Hide);
    // The two legal pages need nothing of the view, so their handlers are not bound to it.
    privacyButton->onClick.Add([] { Omni::CoreManager::Instance()->OpenPrivacyPolicy(); });
    userButton->onClick.Add([] { Omni::CoreManager::Instance()->OpenUserAgreementByWeb(); });
    musicButton->onClick.Add(this, [this] {
        AudioMrg::ToggleSound(!AudioMrg::isSoundActive);
        RefreshSwitches();
    });
    vibrateButton->onClick.Add(this, [this] {
        AudioMrg::ToggleVibrate(!AudioMrg::isVibrateActive);
        RefreshSwitches();
    });
}

void SettingsView::Show() {
    RefreshSwitches();
    IsShowing = true;
    PanelBase::Show();
    OmniPushItem::HideCurrentOmniPushItem();
}

// Runs from SettingButton::Start too, before that button has opened the popup, so it must work
// without a Show ahead of it.
void SettingsView::Hide() {
    IsShowing = false;
    PanelBase::Hide();
    OmniPushItem::ShowCurrentOmniPushItem();
}

void SettingsView::RefreshSwitches() {
    ShowSwitch(*musicButton, *musicButton_offImage, AudioMrg::isSoundActive);
    ShowSwitch(*vibrateButton, *vibrateButton_offImage, AudioMrg::isVibrateActive);
}

void SettingsView::ShowSwitch(Button& button, Image& offMark, bool on) const {
    offMark.SetEnabled(!on);
    const Ref<Sprite> face = on ? switchOnFace : switchOffFace;
    // The face changes only if the button has an Image and the sprite is set; otherwise the off
    // mark alone tells the state.
    if (const Ref<Image> image = button.Owner().GetComponent<Image>(); image && face) image->SetSprite(face);
}

void SettingButton::Describe(Type<SettingButton>& type) {
    type.Field("m_canvasGroup", &SettingButton::m_canvasGroup)
        .Field("settingsView", &SettingButton::settingsView)
        .Method("OnClick", &SettingButton::OnClick);
}

void SettingButton::Start() {
    m_canvasGroup->interactable = m_canvasGroup->blocksTouches = false;
    settingsView->Hide();
}

void SettingButton::OnClick() {
    Haptics::Play(HapticType::Selection);
    settingsView->Show();
}

}  // namespace kavrel
