/*
 * Slides a bar of buttons in and out, shrinks the control away on request, and keeps a saved
 * vibration switch. The calls set flags and hand a target to one of two animated values, whose
 * callbacks then move the bar, scale the button and at the end deactivate the object. Hiding an
 * open bar chains the two: the end of the slide starts the shrink.
 */
#include "meta/settings/SettingsBar.h"

#include "platform/base/Log.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace kavrel {
namespace {

constexpr const char* kHapticsKey = "haptics_on";

}  // namespace

void SettingsBar::Describe(Type<SettingsBar>& type) {
    type.Field("settingsButton", &SettingsBar::settingsButton)
        .Method("Show", &SettingsBar::Show)
        .Method("Hide", &SettingsBar::Hide);
}

void SettingsBar::OnSetup() {
    settingsButton->onClick.Add(this, &SettingsBar::OnClick);
    settingsButton->SetEnabled(true);
    bar = Owner().Child(0).Child(0).GetComponent<CanvasGroup>();
    startScale = Owner().LocalScale();
    scroll.onValueChanged.Add(this, &SettingsBar::OnScroll);
    show.onValueChanged.Add(this, &SettingsBar::OnShow);
}

void SettingsBar::OnClick() {
    Log::Info("Clicked");
    Haptics::Play(HapticType::Selection);
    SetScrolledOut(!isScrolledOut);
}

void SettingsBar::ScrollIn() { SetScrolledOut(false); }
void SettingsBar::ScrollOut() { SetScrolledOut(true); }

void SettingsBar::SetScrolledOut(bool out) {
    if (std::exchange(isScrolledOut, out) == out) return;
    bar->interactable = bar->blocksTouches = out;
    // With a bar 300 high the target is -15 - 300 = -315 when out, and -15 when in.
    scroll.SetTarget(kScrolledIn - (out ? bar->GetRectTransform().SizeDelta().y : 0));
}

void SettingsBar::Show() {
    if (std::exchange(isDisplayed, true)) return;
    show.SetTarget(1);
    Owner().SetActive(true);
    settingsButton->SetEnabled(true);
}

void SettingsBar::Hide() {
    if (!std::exchange(isDisplayed, false)) return;
    settingsButton->SetEnabled(false);
    // With the bar out, the shrink is left to OnScroll, which starts it because isDisplayed is
    // already false by then.
    isScrolledOut ? ScrollIn() : show.SetTarget(0);
}

void SettingsBar::OnScroll(float value) {
    RectTransform& barTransform = bar->GetRectTransform();
    barTransform.SetAnchoredPosition({barTransform.AnchoredPosition().x, value});
    // A Show during the slide sets isDisplayed again, and the shrink is then not started.
    if (value >= kScrolledIn && !isDisplayed) show.SetTarget(0);
}

void SettingsBar::OnShow(float value) {
    // At zero the object is deactivated and no zero scale is written.
    if (value <= 0) return Owner().SetActive(false);
    settingsButton->Owner().SetLocalScale(startScale * value);
}

// With nothing saved yet this reads 1, so vibration starts on.
bool HapticsSettings::hapticsEnabled() { return Preferences::GetInt(kHapticsKey, 1) == 1; }

void HapticsSettings::SetHapticsEnabled(bool enabled) {
    if (enabled == hapticsEnabled()) return;
    // Changes the stored value alone; HapticsButton passes it on to Haptics.
    Preferences::SetInt(kHapticsKey, enabled);
    Preferences::Save();
}

void HapticsButton::OnSetup() {
    Owner().GetComponent<Button>()->onClick.Add(this, &HapticsButton::OnClick);
    // At the start vibration is on only if both switches are, whichever of them is applied first.
    if (!HapticsSettings::hapticsEnabled()) Haptics::SetEnabled(false);
}

void HapticsButton::OnClick() {
    const bool enabled = !HapticsSettings::hapticsEnabled();
    HapticsSettings::SetHapticsEnabled(enabled);
    if (enabled) Haptics::Play(HapticType::Success);
    Haptics::SetEnabled(enabled);
    RefreshIcons();
}

void HapticsButton::RefreshIcons() {
    Owner().Child(1).GetComponent<Image>()->SetEnabled(HapticsSettings::hapticsEnabled());
    Owner().Child(2).GetComponent<Image>()->SetEnabled(!HapticsSettings::hapticsEnabled());
}

}  // namespace kavrel
