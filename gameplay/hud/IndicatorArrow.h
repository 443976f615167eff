#pragma once

#include "gameplay/elements/Interactible.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class TextMesh;

/// A tutorial arrow over something to shoot, or over the leading zombie. It is shown by level data.
class IndicatorArrow final : public Component {
public:
    static void Describe(Type<IndicatorArrow>& type);

    void Show();
    /// For good.
    void Hide();

private:
    void Start() override;
    void LateUpdate() override;

    Ref<TextMesh> m_text;
    bool m_followZombies = false;
    Tween m_tween;
    bool m_alreadyHidden = false;
    Vector3 m_originalScale = kOne;
    bool m_alreadyUsed = false;
};

/// Hides an arrow when its object is shot.
class IndicatorArrowHider final : public Interactible {
public:
    static void Describe(Type<IndicatorArrowHider>& type);

private:
    void OnUsed(Vector3 direction) override;

    Ref<IndicatorArrow> m_indicatorArrow;
};

}  // namespace kavrel
