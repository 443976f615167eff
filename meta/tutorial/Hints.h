#pragma once

#include "platform/tween/Tween.h"

namespace kavrel {

class Text;
class UiView;

/// The first level's sign to touch the screen. For a while it comes back whenever the finger lifts.
class FTUESign final : public Component {
public:
    static void Describe(Type<FTUESign>& type);

private:
    void Start() override;
    void Update() override;
    void OnShow();
    void OnHide();
    Routine ShowWhenDue();
    void SetShown(bool shown);

    Ref<UiView> m_view;
    float m_delay = 0;
    bool m_ftueEnabled = false;
    bool m_shown = false;
    float m_timeEnabled = 0;
    Tween m_lastTween;
};

/// Counts the first level in, on the text beside it.
class Countdown final : public Component {
public:
    static void Describe(Type<Countdown>& type);

private:
    void Start() override;
    void OnShow();
    /// Pops one number in and fades it out, then goes on with the next.
    void Play(int countdown);

    Ref<UiView> m_view;
    float m_delay = 0;
    float m_delayBetweenNumbers = 0;
    Ref<Text> m_text;
    Tween m_sequence;
};

/// The lobby's invitation to play, which bounces on the first level.
class PlayButton final : public Component {
public:
    static void Describe(Type<PlayButton>& type);

private:
    void Start() override;
    void Update() override;
    void OnShow();

    Ref<UiView> m_view;
    Ref<Text> m_text;
};

}  // namespace kavrel
