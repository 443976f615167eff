#pragma once

#include "kit/animation/AnimatedValues.h"

namespace kavrel {

class Button;
class CanvasGroup;

/// A button that slides a bar of further buttons out and in. The bar is its first child's first child.
class SettingsBar final : public Lanthorn::Singleton<SettingsBar> {
public:
    static void Describe(Type<SettingsBar>& type);

    void OnClick();
    void ScrollIn();
    void ScrollOut();
    void Show();
    /// The bar slides in first, and then the button shrinks away.
    void Hide();

private:
    static constexpr float kScrolledIn = -15;

    void OnSetup() override;
    void SetScrolledOut(bool out);
    void OnScroll(float value);
    void OnShow(float value);

    Ref<Button> settingsButton;
    Ref<CanvasGroup> bar;
    Vector3 startScale = kOne;
    bool isDisplayed = true;
    bool isScrolledOut = false;
    Lanthorn::AnimatedFloat scroll{kScrolledIn, Lanthorn::CurveShape::CardSin, 2};
    Lanthorn::AnimatedFloat show{1, Lanthorn::CurveShape::CardSin, 2};
};

/// The bar's own vibration switch, apart from the audio manager's. The one changed last wins.
class HapticsSettings {
public:
    static bool hapticsEnabled();
    /// Saves a change at once.
    static void SetHapticsEnabled(bool enabled);
};

/// Flips that switch. Its second child is the icon for on, its third the one for off.
class HapticsButton final : public Lanthorn::Singleton<HapticsButton> {
public:
    void OnClick();

private:
    void OnSetup() override;
    void OnReady() override { RefreshIcons(); }
    void RefreshIcons();
};

}  // namespace kavrel
