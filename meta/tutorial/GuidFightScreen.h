#pragma once

#include "platform/tween/Tween.h"

namespace kavrel {
class Button;
class Canvas;
class ClipPlayer;
class Material;
class RectTransform;
class Text;
}  // namespace kavrel

namespace kavrel {

/// On a full-screen image with the hole material: closes a round hole in on a rectangle.
class CircleGuidance final : public Component {
public:
    /// With the game paused it shrinks evenly, in real time; otherwise it eases in, in game time.
    void SetTarget(Ref<RectTransform> target, bool isPauseGame, float timer);
    /// The point of the canvas that lies under a point of the screen.
    static Vector2 WorldToCanvasPos(Canvas& canvas, Vector3 world);
    void ClearTaget() { mShink.Kill(); }

private:
    void Wake() override;
    void OnDestroy() override;

    Ref<Material> _material;
    Tween mShink;
};

/// The tutorial's overlay. After a delay it stops the game, and darkens all but one spot until the player
/// taps.
class GuidFightScreen final : public Component {
public:
    static void Describe(Type<GuidFightScreen>& type);

    /// At something in the level. A tap anywhere closes it, and it is dropped if its target goes first.
    void PlayGuid(Ref<SceneObject> targetTrans, std::string_view info, float delay, Delegate<> clickAction);
    /// At a control. Only a tap in the hole closes it, and touches are blocked from now on.
    void PlayGuid(Ref<RectTransform> targetRect, std::string_view info, float delay, Delegate<> clickAction);
    /// Also sets the time scale to 1.
    void StopGuid();
    /// Without `useTimeScale` the clip runs even while the game is stopped, and `onComplete` follows its end.
    static Routine Play(Ref<ClipPlayer> animation, std::string clipName, bool useTimeScale,
                        Delegate<> onComplete);
    bool IsForced() const { return isForceGuide; }

    void OnMaskClick();
    void OnHoleClick();

private:
    void Wake() override;
    void Update() override;
    void ComeUp();
    void PlaceHole();

    Ref<Button> closeBtn;
    Ref<Button> holeBtn;
    Ref<Text> tips;
    Ref<CircleGuidance> mask;
    Ref<RectTransform> target;
    Ref<SceneObject> handClickGO;
    Vector2 offsetPos{0, 30};

    bool isPlay = false;
    bool isForceGuide = false;
    /// Game seconds until the hint comes up.
    float m_delayLeft = 0;
    Ref<SceneObject> tmpTargetTrans;
    Delegate<> onHoleClickCallBack;
};

}  // namespace kavrel
