#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace kavrel {
class Canvas;
class CanvasGroup;
class Text;
class Toggle;
}  // namespace kavrel

namespace kavrel::HongbaoStarter {

/// A window of the red-packet canvas. It is active only while it shows.
class HongbaoUI : public Component {
public:
    virtual void Show(Delegate<> back);
    virtual void Hide(bool invokeHandlerBack);

protected:
    Delegate<> handlerBack;
};

/// The new player's red packet.
class HongbaoWin final : public HongbaoUI {
public:
    static void Describe(Type<HongbaoWin>& type);

    void Show(Delegate<> back) override;
    void OnClick_ButtonClaim();

private:
    Ref<Text> txtAmount;
};

/// The balance, and a withdrawal that it never reaches.
class TixianWin final : public HongbaoUI {
public:
    static void Describe(Type<TixianWin>& type);

    void Show(Delegate<> back) override;
    void OnClick_ButtonClose() { Hide(true); }
    void OnClick_ButtonSugg();
    void OnClick_ButtonDesc();
    void OnClick_ButtonTixian();

private:
    Ref<Text> txtAmount;
    Ref<Text> txtUserId;
    Ref<Text> txtTixianJine;
    Ref<Text> txtDesc;
    Ref<Toggle> btnJine;
};

/// The canvas of the two windows, above every other.
class HongbaoUIs final : public Component {
public:
    static void Describe(Type<HongbaoUIs>& type);

    static constexpr int sortingOrder = 1000;

    /// Made at the first call.
    static HongbaoUIs& inst();

    template <class T>
    void Show(Delegate<> handlerBack) {
        if (const Ref<T> window = Find<T>()) window->Show(std::move(handlerBack));
    }
    template <class T>
    void Hide() {
        if (const Ref<T> window = Find<T>()) window->Hide(true);
    }
    template <class T>
    bool isShowing() const {
        return Find<T>() && Find<T>()->Owner().IsActive();
    }
    void HideAll();
    bool isShowingAny() const;
    void SetVisible(bool visible);

private:
    void Wake() override;

    template <class T>
    Ref<T> Find() const {
        const auto found =
            std::ranges::find_if(uis, [](Ref<HongbaoUI> window) { return bool(window.As<T>()); });
        return found == uis.end() ? nullptr : found->template As<T>();
    }

    static inline WorldLocal<Ref<HongbaoUIs>> s_registered;
    std::vector<Ref<HongbaoUI>> uis;
};

/// A toast, which stays for a while of real time, then rises and fades.
class HongbaoFloatTips final : public Component {
public:
    static void Describe(Type<HongbaoFloatTips>& type);

    static void Show(std::string_view msg, float delayHideSeconds);

private:
    void Wake() override;

    Ref<Canvas> canvas;
    Ref<Canvas> mask;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> canvasGroupMask;
    Ref<Text> txtMsg;
};

/// The lobby's withdrawal button. While red packets are off, it is scaled to nothing.
class ButtonTixian final : public Component {
public:
    Event<> onShowTixianWin;
    Event<> onBackFromTixianWin;

    void OnClickButton();

private:
    void Start() override;
    void Update() override;

    Vector3 initScale = kOne;
};

/// Keeps the withdrawal button only on the red-packet channel, and the push video out of its window's way.
class HongBaoTiXianButton final : public Component {
public:
    static void Describe(Type<HongBaoTiXianButton>& type);

private:
    void Start() override;

    Ref<ButtonTixian> buttonTixian;
};

/// A finger that taps to and fro between two poses, in real time.
class FingerClick final : public Component {
public:
    static void Describe(Type<FingerClick>& type);

private:
    void Start() override { Place(0); }
    void Update() override;
    void Place(float along);

    Ref<SceneObject> fingerPoint;
    Vector2 point0{0}, scale0{1}, point1{0}, scale1{1};
    /// Seconds a stroke.
    float clickSpeed = 0.5f;
    float m_strokes = 0;
};

}  // namespace kavrel::HongbaoStarter
