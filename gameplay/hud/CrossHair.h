#pragma once

#include "framework/skins/SkinItem.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class CameraController;
class Image;

/// Colours the crosshair with its `IconColor`.
class ReticleSkin final : public SkinItem {};

/// Keeps the crosshair and the hit marker on the aim point.
class CrossHairManager final : public Component {
public:
    static void Describe(Type<CrossHairManager>& type);

    /// Flashes the hit marker.
    void DisplayCrossHair();
    /// The colour's alpha is not used.
    void RefreshColors(Color color);

private:
    void Wake() override;
    void Update() override;
    void OnSkinChanged(SkinCategory category, Ref<SkinItem> skin);
    void Show(bool shown) const;

    Ref<Image> m_crossHairIcon;
    Ref<Image> m_hitMarkerIcon;
    Tween m_pseudoLastHitMarkerSequence;
    Tween m_fadeTween;
};

/// A scope that closes in, and narrows the view, while the finger is down.
class SniperCrosshair final : public Component {
public:
    static void Describe(Type<SniperCrosshair>& type);

    /// One of these is called in every frame.
    void Appear();
    void Hide();

private:
    void Wake() override;
    void Start() override;

    float m_animDuration = 0.2f;
    float m_focusScale = 1.2f;
    float m_outScale = 1.4f;
    float m_fovMultiplier = 0.6f;
    Color m_transparent = kClear;
    Ref<Image> m_image;
    Ref<CameraController> m_cameraController;
};

}  // namespace kavrel
