#pragma once

#include "platform/base/Curve.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class ParticleSystem;
class Text;

/// Shows what the escaped survivors multiply the level's money by, from the first who boards.
class MultiplierUI final : public Component {
public:
    static void Describe(Type<MultiplierUI>& type);

    /// When every survivor has escaped, with the last whole multiplier.
    static inline Event<float> OnPawnEscapedAllEvent;

private:
    void Start() override;
    void OnGameStart();
    void OnPawnEscaped(int escaped);
    void Appear();
    void UpdateText(float multiplier);

    Gradient m_colorsForMultiplier;
    int m_maxMultiplier = 1;
    Ref<ParticleSystem> m_onMultiplierFX;
    /// Shown along with it: the first with the counter of escaped survivors, the second without.
    std::vector<Ref<SceneObject>> m_objectsToShow;
    std::vector<Ref<SceneObject>> m_objectsToNoCounterShow;

    Ref<Text> m_text;
    Tween m_lastTween;
    int m_lastMultiplier = 0;
};

}  // namespace kavrel
