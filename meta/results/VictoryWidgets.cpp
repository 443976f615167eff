/*
 * Holds three small widgets for the results: a rating button, a coin button that takes one click,
 * and an animated heading. The button and the heading attach their animated value to its target
 * once in OnSetup, so that Show only sets the content and plays from 0 to 1.
 */
#include "meta/results/VictoryWidgets.h"

#include "kit/effects/LivingText.h"
#include "kit/phone/AppRating.h"
#include "meta/widgets/PulseButton.h"
#include "platform/ui/Text.h"

namespace kavrel {

void RateScreen::Describe(Type<RateScreen>& type) { type.Method("OnRateButton", &RateScreen::OnRateButton); }

void RateScreen::OnRateButton() {
    Lanthorn::AppRating::GetInstance()->RateOnStorePage();
    UiEvents::Send("HideRatingScreen");
}

void NextLevelButton::Describe(Type<NextLevelButton>& type) {
    type.Field("coinText", &NextLevelButton::coinText);
}

void NextLevelButton::OnSetup() {
    button = Owner().GetComponent<PulseButton>();
    button->onClick.Add(this, &NextLevelButton::OnClick);
    grow.onValueChanged.Add(this, [this](float value) { Owner().SetLocalScale(Vector3(value)); });
}

void NextLevelButton::Show(int coins, Delegate<> onClicked) {
    coinText->SetText(std::to_string(coins));
    // Replaces the callback of an earlier Show, even if that one was never clicked.
    callback = std::move(onClicked);
    Owner().SetActive(true);
    button->SetEnabled(true);
    grow.Play(0, 1);
}

void NextLevelButton::Hide() {
    button->SetEnabled(false);
    Owner().SetActive(false);
}

void NextLevelButton::OnClick() {
    // Disabled before the callback runs, so that a callback that calls Show again leaves the
    // button enabled.
    button->SetEnabled(false);
    // The member is emptied before the call, so a new callback set from inside it is not lost.
    std::exchange(callback, {})();
}

void WinText::OnSetup() {
    text = Owner().GetComponent<Text>();
    animRate.onValueChanged.Add(Owner().GetComponent<Lanthorn::LivingText>().Get(),
                                &Lanthorn::LivingText::SetRate);
}

void WinText::Show(std::string_view heading) {
    text->SetText(heading);
    text->SetEnabled(true);
    animRate.Play(0, 1);
}

// Switches off only the text component; the object itself stays active.
void WinText::Hide() { text->SetEnabled(false); }

}  // namespace kavrel
