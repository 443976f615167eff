/*
 * Tints one image to an opaque colour and back in a single tween sequence, with the caller's
 * callback run between the two halves. Starting a fade kills the one before it, along with a
 * callback it had not reached.
 */
#include "framework/screens/FadeToColor.h"

#include "platform/scene/Type.h"
#include "platform/ui/Image.h"

namespace kavrel::inline NarvLib {

void FadeToColor::Describe(Type<FadeToColor>& type) {
    type.Field("m_blackImage", &FadeToColor::m_blackImage);
}

void FadeToColor::Show(float fadeIn, float fadeOut, Color color, Delegate<> callback) {
    // Holds its own copy of the callback, because it runs after Show has returned.
    const auto onCovered = [this, callback] {
        m_blackImage->blocksTouches = false;
        // A failure here must not leave the screen covered.
        Guarded(*this, callback);
    };
    m_lastTween.Kill();
    m_blackImage->blocksTouches = true;
    m_lastTween = Tween::Sequence(this)
                      .Append(Tween::Tint(m_blackImage, color.WithAlpha(1), fadeIn))
                      .AppendCallback(onCovered)
                      .Append(Tween::Tint(m_blackImage, color.WithAlpha(0), fadeOut));
}

void FadeToColor::SetFullColor(Color color) { m_blackImage->SetColor(color); }

}  // namespace kavrel::inline NarvLib
