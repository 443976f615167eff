#pragma once

#include "kit/animation/AnimatedValues.h"

namespace kavrel {

class PulseButton;
class Text;

/// The button of the screen that asks for a rating.
class RateScreen final : public Component {
public:
    static void Describe(Type<RateScreen>& type);
    void OnRateButton();
};

/// A button that springs up with a number of coins on it, and can be clicked once.
class NextLevelButton final : public Lanthorn::Singleton<NextLevelButton> {
public:
    static void Describe(Type<NextLevelButton>& type);

    void Show(int coins, Delegate<> onClicked);
    void Hide();

private:
    void OnSetup() override;
    void OnClick();

    Ref<PulseButton> button;
    Lanthorn::AnimatedFloat grow{0, Lanthorn::CurveShape::CardSin, 2};
    Ref<Text> coinText;
    Delegate<> callback;
};

/// A heading whose letters come in one by one.
class WinText final : public Lanthorn::Singleton<WinText> {
public:
    void Show(std::string_view heading);
    void Hide();

private:
    void OnSetup() override;

    Ref<Text> text;
    Lanthorn::AnimatedFloat animRate{0, Lanthorn::CurveShape::Linear, 1};
};

}  // namespace kavrel
