/*
 * Drives three on-screen prompts: the touch sign, the countdown and the lobby's invitation. Each
 * subscribes to its view in Start and does its work when that view begins to show; the sign and
 * the countdown then act only on the first level. The sign polls touches in Update once
 * ShowWhenDue has enabled it, the countdown chains one tween sequence to the next, and the
 * invitation fades with the parachute.
 */
#include "meta/tutorial/Hints.h"

#include "framework/effects/SlowmoManager.h"
#include "framework/input/InputHelper.h"
#include "framework/levels/LevelManager.h"
#include "framework/text/I18n.h"
#include "framework/time/ComponentExt.h"
#include "gameplay/spawning/Parachute.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr float kSecondsOfReminding = 6;
constexpr float kPromptFadeSeconds = 0.25f;

bool IsFirstLevel() { return SingletonHelper::Get<LevelManager>()->RealLevelIndex() == 0; }

}  // namespace

void FTUESign::Describe(Type<FTUESign>& type) {
    type.Field("m_view", &FTUESign::m_view).Field("m_delay", &FTUESign::m_delay);
}

void FTUESign::Start() {
    m_view->onShowStarted.Add(this, &FTUESign::OnShow);
    m_view->onHidden.Add(this, &FTUESign::OnHide);
    Owner().SetActive(false);
}

void FTUESign::Update() {
    if (!m_ftueEnabled) return;
    m_timeEnabled += Time::Delta();
    // A touch hides the sign even after the reminding time is over. That limit only stops it from
    // coming back, so a sign nobody touches stays up until the view hides.
    if (m_shown && InputHelper::IsTouchDown()) SetShown(false);
    if (!m_shown && !InputHelper::IsTouch() && m_timeEnabled < kSecondsOfReminding) SetShown(true);
}

void FTUESign::OnShow() {
    // Resets the state of the previous showing before the level test, so that on later levels
    // Update has nothing to do.
    m_timeEnabled = 0;
    m_ftueEnabled = m_shown = false;
    if (!IsFirstLevel()) return;
    Owner().SetActive(true);
    // The object is active but has no size while ShowWhenDue waits; SetShown later grows it from
    // there.
    Owner().SetLocalScale(kZero);
    StartRoutine(ShowWhenDue());
}

void FTUESign::OnHide() {
    m_lastTween.Kill();
    Owner().SetActive(false);
    m_ftueEnabled = false;
}

Routine FTUESign::ShowWhenDue() {
    if (Dosage::FTUESlowTimeToShoot) {
        while (!SingletonHelper::Get<SlowmoManager>()->HasConstantSlowMo()) co_await Wait::NextFrame();
    } else {
        co_await Wait::RealSeconds(m_delay);
    }
    m_ftueEnabled = true;
    // With a finger already down the sign stays hidden, and Update brings it up when the finger
    // lifts, if that is within the reminding time.
    if (!InputHelper::IsTouch()) SetShown(true);
}

void FTUESign::SetShown(bool shown) {
    m_shown = shown;
    // Quick taps can reverse the sign in mid-tween, and two live tweens would both write the
    // scale.
    m_lastTween.Kill();
    m_lastTween = Tween::Scale(Owner(), shown ? 1 : 0, 0.3f)
                      .SetEase(shown ? Ease::OutBack : Ease::InBack)
                      .SetRealTime();
}

void Countdown::Describe(Type<Countdown>& type) {
    type.Field("m_view", &Countdown::m_view)
        .Field("m_delay", &Countdown::m_delay)
        .Field("m_delayBetweenNumbers", &Countdown::m_delayBetweenNumbers);
}

void Countdown::Start() {
    m_text = Owner().GetComponent<Text>();
    m_text->SetEnabled(false);
    m_view->onShowStarted.Add(this, &Countdown::OnShow);
}

void Countdown::OnShow() {
    if (IsFirstLevel()) ComponentExt::InvokeAfter(this, m_delay, [this] { Play(3); });
}

// Calls itself through OnComplete with 3, 2, 1 and 0, where 0 shows the closing word and ends the
// chain. Each step takes the interval plus one second, so an interval of 0.5 makes the whole count
// last 6 seconds.
void Countdown::Play(int countdown) {
    m_text->SetEnabled(true);
    m_text->SetText(countdown > 0 ? std::to_string(countdown) : I18n::GetString("ui_ingame_countdown_go"));
    // The previous step faded the text out, so its colour has to be restored.
    m_text->SetColor(kWhite);
    Owner().SetLocalScale(kZero);
    m_sequence.Kill();
    m_sequence = Tween::Sequence(this)
                     .AppendInterval(m_delayBetweenNumbers)
                     .Append(Tween::Scale(Owner(), 1, 0.7f).SetEase(Ease::OutBack))
                     .Append(Tween::Fade(m_text, 0, 0.3f).SetEase(Ease::InCubic));
    if (countdown > 0) m_sequence.OnComplete(this, [this, countdown] { Play(countdown - 1); });
}

void PlayButton::Describe(Type<PlayButton>& type) {
    type.Field("m_view", &PlayButton::m_view).Field("m_text", &PlayButton::m_text);
}

void PlayButton::Start() {
    m_view->onShowStarted.Add(this, &PlayButton::OnShow);
    // Sets the text at once, without waiting for the view's next showing.
    OnShow();
}

// While the camera follows a parachutist down onto the house, the prompt would sit on the house.
void PlayButton::Update() {
    const float shown = Parachute::LastParachute ? 0 : 1;
    CanvasGroup& group = *Owner().GetComponent<CanvasGroup>();
    // MoveTowards lands exactly on its goal, so this comparison ends the fade. A full fade takes
    // 0.25 seconds: a frame of 0.05 seconds moves alpha by 0.2.
    if (group.alpha != shown)
        group.alpha = MoveTowards(group.alpha, shown, Time::RealDelta() / kPromptFadeSeconds);
}

void PlayButton::OnShow() {
    m_text->SetText((IsFirstLevel() ? "<bounce>" : "") + I18n::GetString("ui_home_drag_to_shoot"));
}

}  // namespace kavrel
