#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace kavrel {

class ContentSizeFitter;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class UiView;

/// A row of icons that light up as survivors reach the helicopter, and a word of praise after a victory.
class UIEscapedSurvivor final : public Component {
public:
    static void Describe(Type<UIEscapedSurvivor>& type);
    const std::string& CongratulationKey(int escaped, int total) const;

private:
    void Wake() override;
    void OnShow();
    void OnPawnEscaped(int escapedCount);
    void OnVictory();
    void Congratulate();

    Ref<UiView> m_view;
    Ref<Sprite> m_inactiveSprite;
    Ref<Sprite> m_activeSprite;
    std::vector<Ref<Image>> m_icons;
    Ref<Text> m_congratulationText;
    Ref<ParticleSystem> m_congratulationFX;
    /// By the share that escaped, lowest first.
    std::vector<std::string> m_congratulationTextKey;
    std::string m_congratulationTextKeyNearMiss;
    std::string m_congratulationTextKeyPerfect;
    Ref<ContentSizeFitter> m_sizeFitter;
    Vector2 m_originalSizeDelta{};
};

}  // namespace kavrel
