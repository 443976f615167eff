/*
 * Turns the number of escaped survivors into a money multiplier and animates it on screen.
 * OnGameStart hides everything and sets m_lastMultiplier to 0; the first escape brings the widget
 * up, and later ones update and punch it. Once all have escaped, the whole multiplier remembered
 * from the last update is passed on through the static event.
 */
#include "meta/results/MultiplierUI.h"

#include "framework/states/NGameManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "meta/audio/AudioMrg.h"
#include "platform/base/Format.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Type.h"
#include "platform/ui/Text.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

// Grows the object from nothing to full size, overshooting slightly before it settles.
Tween PopIn(Ref<SceneObject> object) {
    return Tween::Scale(object, 1, 0.3f).From(kZero).SetEase(Ease::OutBack);
}

}  // namespace

void MultiplierUI::Describe(Type<MultiplierUI>& type) {
    type.Field("m_colorsForMultiplier", &MultiplierUI::m_colorsForMultiplier)
        .Field("m_maxMultiplier", &MultiplierUI::m_maxMultiplier)
        .Field("m_onMultiplierFX", &MultiplierUI::m_onMultiplierFX)
        .Field("m_objectsToShow", &MultiplierUI::m_objectsToShow)
        .Field("m_objectsToNoCounterShow", &MultiplierUI::m_objectsToNoCounterShow);
}

void MultiplierUI::Start() {
    m_text = Owner().GetComponentInChildren<Text>();
    // Hides the widget right away, without waiting for the first game to begin.
    OnGameStart();
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(NEGameState::INGAME,
                                                               {this, &MultiplierUI::OnGameStart});
    Crowd().OnPawnEscapedEvent.Add(this, &MultiplierUI::OnPawnEscaped);
    Crowd().OnPawnEscapedAllEvent.Add(
        this, [this] { OnPawnEscapedAllEvent(static_cast<float>(m_lastMultiplier)); });
}

void MultiplierUI::OnGameStart() {
    Owner().SetActive(false);
    for (const Ref<SceneObject> object : m_objectsToShow) object->SetActive(false);
    for (const Ref<SceneObject> object : m_objectsToNoCounterShow) object->SetActive(false);
    m_lastMultiplier = 0;
}

void MultiplierUI::OnPawnEscaped(int escaped) {
    // The object is inactive after each reset, so this is true for the first escape of a game.
    if (!Owner().IsActiveSelf()) Appear();
    // With 0.25 per citizen, four escaped give 2 and five give 2.25. The whole part is 2 both
    // times, so the fifth gets the smaller punch and no particles.
    const float multiplier = 1 + Dosage::MultiplierPerCitizen * static_cast<float>(escaped);
    UpdateText(multiplier);

    const bool grew = std::exchange(m_lastMultiplier, ToInt(multiplier)) != ToInt(multiplier);
    // The old tween must go first, or two of them would drive the same scale.
    m_lastTween.Kill();
    if (escaped == 1) {
        m_lastTween = PopIn(Owner());
        return;
    }
    const float punch = grew ? 0.5f : 0.3f;
    // A killed tween can leave the scale halfway, and the punch starts from whatever it finds.
    Owner().SetLocalScale(kOne);
    m_lastTween = Tween::PunchScale(Owner(), {punch, punch, 0}, 0.15f, 10, 1).SetEase(Ease::OutBack);
    if (grew) m_onMultiplierFX->Play();
}

void MultiplierUI::Appear() {
    Owner().SetActive(true);
    for (const Ref<SceneObject> object :
         Dosage::EnableEscapedSurvivorCounter ? m_objectsToShow : m_objectsToNoCounterShow) {
        PopIn(object);
        object->SetActive(true);
    }
}

void MultiplierUI::UpdateText(float multiplier) {
    m_text->SetText(Format("<size=32>x<size=65>{0:0.#}", multiplier));
    // The gradient is read at the share of the maximum: a multiplier of 2 with a maximum of 4
    // takes the colour at 0.5.
    m_text->SetColor(m_colorsForMultiplier.Evaluate(multiplier / static_cast<float>(m_maxMultiplier)));
    AudioMrg::instance->PlaySound(AudioClipPath::multiaward, false);
}

}  // namespace kavrel
