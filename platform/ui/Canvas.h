#pragma once

#include "platform/base/Color.h"
#include "platform/ui/RectTransform.h"

namespace kavrel {

class Camera;

enum class CanvasMode {
    /// Over the screen, scaled so that the whole reference size fits; one side may have units to spare.
    Fit,
    MatchWidth,
    MatchHeight,
    /// Over the screen, one unit a pixel.
    Pixels,
    /// In the scene, seen by cameras like any object, and deaf to touches.
    World
};

/// Shows the graphics on and under its object, in the order of the hierarchy. Disabled, it hides them all and
/// lets touches through, while their objects go on running.
class Canvas final : public UiComponent {
public:
    static void Describe(Type<Canvas>& type);

    /// These three matter only on a root canvas.
    CanvasMode mode = CanvasMode::Fit;
    Vector2 referenceSize{540, 960};
    /// If given, the canvas shows only while that camera is enabled.
    Ref<Camera> camera;

    /// Higher is on top. A nested canvas that leaves it at 0 keeps its place in the one above.
    int sortOrder = 0;

    bool IsRoot() const { return m_isRoot; }
    Canvas& RootCanvas();
    /// Pixels per unit.
    float ScaleFactor() const;
    /// A root canvas does this by itself whenever the screen or its mode has changed.
    void FitToScreen();

    void Affect(detail::UiState& state) const override;

private:
    void OnCreated() override;
    void OnParentChanged() override;

    bool m_isRoot = false;
};

/// Fades all that is under it, and switches its controls.
class CanvasGroup final : public UiComponent {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    /// When off, touches pass through. An alpha of 0 alone does not let them.
    bool blocksTouches = true;

    /// Sets all three at once.
    void SetShown(bool shown);
    /// For `Tween::Fade`.
    Color GetColor() const { return kWhite.WithAlpha(alpha); }
    void SetColor(Color color) { alpha = color.a; }

    void Affect(detail::UiState& state) const override;
};

/// Clips what is under it to its rectangle, or to the filled part of the image beside it.
class Mask final : public UiComponent {
public:
    void Affect(detail::UiState& state) const override;
};

}  // namespace kavrel
