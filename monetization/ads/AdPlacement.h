#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace kavrel {
class CanvasGroup;
class RectTransform;
}  // namespace kavrel

namespace kavrel {

/// Where the platform's native ad goes, under the result screens and in popups.
class OriginAdsRect final : public Component {
public:
    static void Describe(Type<OriginAdsRect>& type);

    void ShowAds();
    static void HideAds();

private:
    void Start() override { SizeOnce(); }
    void Update() override;
    void OnDisable() override { HideAds(); }
    void SizeOnce();
    void Init();

    Ref<RectTransform> realTrans;
    Ref<RectTransform> rectTrans;
};

/// Where the platform's push video goes, on the title. Whatever covers the title hides it meanwhile.
class OmniPushItem final : public Component {
public:
    static void Describe(Type<OmniPushItem>& type);

    /// Both do nothing between a level's start and the next title.
    static void ShowCurrentOmniPushItem();
    static void HideCurrentOmniPushItem();

    void Show();
    void Close();

private:
    void CheckShow();
    void Hide();

    static inline WorldLocal<Ref<OmniPushItem>> currentOmniPushItem;
    Ref<RectTransform> content;
    bool isShowing = false;
};

/// A popup that is shown and hidden through its canvas group.
class PanelBase : public Component {
public:
    static void Describe(Type<PanelBase>& type);

    virtual void Show();
    virtual void Hide();

protected:
    Ref<CanvasGroup> canvasGroup;
    bool isShowing = false;

private:
    /// The native ad is open for as long as the popup is.
    bool showOriginAds = false;
};

}  // namespace kavrel
