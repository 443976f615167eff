/*
 * Places the native ad and the push video over rectangles of the interface and opens or closes
 * them through Omni::ADManager. Each kind has one fixed position name, so closing goes by that
 * name and not by the object that opened it. Popups with showOriginAds set reach the native ad
 * through OmniAdsManager, while the push video is driven through the one item remembered as
 * current.
 */
#include "monetization/ads/AdPlacement.h"

#include "monetization/ads/OmniAdsManager.h"
#include "monetization/sdk/ADManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace kavrel {

namespace {

const std::string kNativePosition = "load_msg";
const std::string kPushPosition = "mini_video";

}  // namespace

void OriginAdsRect::Describe(Type<OriginAdsRect>& type) {
    type.Field("realTrans", &OriginAdsRect::realTrans);
}

void OriginAdsRect::SizeOnce() {
    if (!rectTrans) Init();
}

// Works from the present position, so a second run would shift the rectangle again; SizeOnce
// prevents that by testing rectTrans. An owner of 1000 by 1800 gives side 1000: y drops by 125 and
// the size becomes 1000 by 560.
void OriginAdsRect::Init() {
    rectTrans = RectTransform::Of(Owner());
    const float side = std::min(rectTrans->Size().x, rectTrans->Size().y);
    realTrans->SetAnchoredPosition(realTrans->AnchoredPosition() - Vector2(0, 0.125f * side));
    realTrans->SetSizeDelta({side, 0.56f * side});
}

void OriginAdsRect::Update() {
    if (Application::IsDebugBuild() && Input::WasPressed(Key::T)) Init();
}

void OriginAdsRect::ShowAds() {
    SizeOnce();
    Omni::ADManager::Instance()->OpenNativeAd(*realTrans, kNativePosition);
}

void OriginAdsRect::HideAds() {
    if (const auto ads = Omni::ADManager::Instance()) ads->CloseAd(kNativePosition);
}

void OmniPushItem::Describe(Type<OmniPushItem>& type) { type.Field("content", &OmniPushItem::content); }

void OmniPushItem::ShowCurrentOmniPushItem() {
    if (currentOmniPushItem) currentOmniPushItem->CheckShow();
}

void OmniPushItem::HideCurrentOmniPushItem() {
    if (currentOmniPushItem) currentOmniPushItem->Hide();
}

void OmniPushItem::Show() {
    CheckShow();
    // Set after CheckShow, which returns early once the flag is true.
    isShowing = true;
    currentOmniPushItem = this;
}

void OmniPushItem::CheckShow() {
    if (isShowing) return;
    Log::Info("open mini_video");
    Omni::ADManager::Instance()->OpenYsAdWhenReady(content, kPushPosition);
}

void OmniPushItem::Hide() {
    isShowing = false;
    Omni::ADManager::Instance()->CloseAd(kPushPosition);
}

void OmniPushItem::Close() {
    // The static calls test this pointer. Hide alone leaves it set, so the video can be reopened
    // through ShowCurrentOmniPushItem.
    currentOmniPushItem = nullptr;
    Hide();
}

void PanelBase::Describe(Type<PanelBase>& type) {
    type.Field("canvasGroup", &PanelBase::canvasGroup)
        .Field("showOriginAds", &PanelBase::showOriginAds)
        .Method("Show", &PanelBase::Show)
        .Method("Hide", &PanelBase::Hide);
}

void PanelBase::Show() {
    isShowing = true;
    canvasGroup->SetShown(true);
    if (showOriginAds) OmniAdsManager::instance->showOriginAds();
}

void PanelBase::Hide() {
    isShowing = false;
    canvasGroup->SetShown(false);
    if (showOriginAds) OmniAdsManager::hideOriginAds();
}

}  // namespace kavrel
