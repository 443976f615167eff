/*
 * Carries a tutorial hint from request to dismissal. PlayGuid stores the target, text and callback
 * and starts a delay; Update counts it down, dropping the hint if the target goes, and ComeUp then
 * stops time, places the hole and has CircleGuidance shrink the mask onto it. A tap that is
 * accepted ends in StopGuid, which lets time run again. isPlay is true just during the delay,
 * while isForceGuide also holds while the hint is up.
 */
#include "meta/tutorial/GuidFightScreen.h"

#include "kit/effects/ShaderProperties.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kavrel {
namespace {

constexpr std::array kHoleProperties{ShaderProperties::Center, ShaderProperties::Slider};

}  // namespace

void CircleGuidance::Wake() {
    // The image gets its own copy of the material, so the hole's centre and radius are not written
    // into the shared one. OnDestroy destroys that copy.
    Image& image = *Owner().GetComponent<Image>();
    image.material = _material = Assets::Copy(image.material);
    _material->Require(kHoleProperties, Path());
}

void CircleGuidance::OnDestroy() { Destroy(_material); }

void CircleGuidance::SetTarget(Ref<RectTransform> target, bool isPauseGame, float timer) {
    Canvas& canvas = Owner().GetComponentInParent<Canvas>()->RootCanvas();
    const Rect hole = target->BoundsIn(canvas.Owner());
    // The starting radius reaches the farthest corner, measured from a canvas origin at its
    // centre. For an 800 by 600 canvas and a hole centred at (100, -50) it is the length of (500,
    // 350), about 610.
    const float toFarthestCorner = Length(glm::abs(hole.Center()) + canvas.GetRectTransform().Size() / 2.0f);
    _material->SetVector(
        ShaderProperties::Center,
        {WorldToCanvasPos(canvas, target->Owner().ToWorld({target->GetRect().Center(), 0})), 0, 0});

    // An earlier shrink would go on writing the same radius as the new one.
    mShink.Kill();
    const auto getRadius = [this] { return _material->GetFloat(ShaderProperties::Slider); };
    const auto setRadius = [this](float radius) { _material->SetFloat(ShaderProperties::Slider, radius); };
    // Ends at half the diagonal, so that the circle takes in the corners of the rectangle: about
    // 71 for a hole of 100 by 100.
    mShink = Tween::Value(this, getRadius, setRadius, Length(hole.Size()) / 2, timer)
                 .From(toFarthestCorner)
                 .SetEase(isPauseGame ? Ease::Linear : Ease::OutCubic)
                 .SetRealTime(isPauseGame);
}

Vector2 CircleGuidance::WorldToCanvasPos(Canvas& canvas, Vector3 world) {
    return canvas.Owner().ToLocal({world.x, world.y, 0});
}

void GuidFightScreen::Describe(Type<GuidFightScreen>& type) {
    type.Field("closeBtn", &GuidFightScreen::closeBtn)
        .Field("holeBtn", &GuidFightScreen::holeBtn)
        .Field("tips", &GuidFightScreen::tips)
        .Field("mask", &GuidFightScreen::mask)
        .Field("target", &GuidFightScreen::target)
        .Field("handClickGO", &GuidFightScreen::handClickGO)
        .Field("offsetPos", &GuidFightScreen::offsetPos);
}

void GuidFightScreen::Wake() {
    closeBtn->onClick.Add(this, &GuidFightScreen::OnMaskClick);
    holeBtn->onClick.Add(this, &GuidFightScreen::OnHoleClick);
}

void GuidFightScreen::PlayGuid(Ref<SceneObject> targetTrans, std::string_view info, float delay,
                               Delegate<> clickAction) {
    isPlay = true;
    isForceGuide = false;
    tmpTargetTrans = targetTrans;
    m_delayLeft = delay;
    onHoleClickCallBack = std::move(clickAction);
    tips->SetText(info);
    handClickGO->SetActive(false);
}

void GuidFightScreen::PlayGuid(Ref<RectTransform> targetRect, std::string_view info, float delay,
                               Delegate<> clickAction) {
    // The other overload clears isForceGuide and hides the hand, so both have to be set after this
    // call.
    PlayGuid(Ref(targetRect->Owner()), info, delay, std::move(clickAction));
    isForceGuide = true;
    handClickGO->SetActive(true);
    // A level launched during the delay would be frozen by a hint that is not meant for it.
    closeBtn->Owner().SetActive(true);
}

void GuidFightScreen::Update() {
    if (!isPlay) return;
    if (!tmpTargetTrans || !tmpTargetTrans->IsActive()) {
        isPlay = isForceGuide = false;
        closeBtn->Owner().SetActive(false);
    } else if ((m_delayLeft -= Time::Delta()) <= 0) {
        ComeUp();
    }
}

void GuidFightScreen::ComeUp() {
    isPlay = false;
    Time::SetScale(0);
    closeBtn->Owner().SetActive(true);
    mask->Owner().SetActive(true);
    // Has to come before SetTarget, which reads the bounds of the hole once, when it is called.
    PlaceHole();
    // Time stands still by now, so the tip has to grow in real time.
    Tween::Scale(tips->Owner(), 1, 1).From(kZero).SetRealTime();
    mask->SetTarget(target, true, 1);
}

void GuidFightScreen::PlaceHole() {
    SceneObject& hole = target->Owner();
    target->SetSize(Vector2(isForceGuide ? 100 : 200));
    if (isForceGuide) {
        hole.SetLocalPosition(
            {RectTransform::Of(*tmpTargetTrans).BoundsIn(*hole.Parent()).Center() + offsetPos, 0});
    } else {
        hole.SetPosition({Vector2(Camera::Main()->WorldToScreen(tmpTargetTrans->Position())), 0});
    }

    // The tip goes on whichever side of the hole has the room.
    const float clearance = Length(target->Size()) / 2 + 60;
    const float height = hole.LocalPosition().y;
    // A 200 by 200 hole gives a clearance of about 201: at height 50 the tip goes to -151, at
    // height -300 to -99. A hole at exactly 0 gets its tip above. The clamp keeps the tip within
    // 400 of the middle.
    tips->Owner().SetLocalPosition({0, Clamp(height + (height > 0 ? -clearance : clearance), -400, 400), 0});
}

void GuidFightScreen::StopGuid() {
    isPlay = isForceGuide = false;
    Time::SetScale(1);
    closeBtn->Owner().SetActive(false);
    mask->Owner().SetActive(false);
    mask->ClearTaget();
}

Routine GuidFightScreen::Play(Ref<ClipPlayer> animation, std::string clipName, bool useTimeScale,
                              Delegate<> onComplete) {
    if (useTimeScale) {
        animation->Play(clipName);
        co_return;
    }
    const AnimationClip& clip = animation->Clip(clipName);
    for (float passes = 0; clip.loop || passes < 1;) {
        co_await Wait::EndOfFrame();
        passes += Time::RealDelta() / clip.Length();
        animation->Sample(clipName, clip.loop ? Repeat(passes, 1) : Clamp01(passes));
    }
    co_await Wait::NextFrame();
    onComplete();
}

void GuidFightScreen::OnMaskClick() {
    if (!isForceGuide) StopGuid();
}

void GuidFightScreen::OnHoleClick() {
    // A failure here must not leave the game stopped.
    Guarded(*this, std::exchange(onHoleClickCallBack, {}));
    // Runs after the callback, so a hint requested inside the callback would be cancelled here.
    StopGuid();
}

}  // namespace kavrel
