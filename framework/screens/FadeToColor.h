#pragma once

#include "framework/core/Singleton.h"
#include "platform/tween/Tween.h"

namespace kavrel {
class Image;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// Covers the screen with a colour, and uncovers it again.
class FadeToColor final : public Component {
public:
    static void Describe(Type<FadeToColor>& type);

    /// Calls back at full cover, unless another fade has replaced this one by then. Touches are blocked until
    /// then.
    void Show(float fadeIn, float fadeOut, Color color, Delegate<> callback);
    void SetFullColor(Color color);

private:
    void Wake() override { SingletonHelper::InitSingleton<FadeToColor>(this); }

    Ref<Image> m_blackImage;
    Tween m_lastTween;
};

}  // namespace kavrel::inline NarvLib
