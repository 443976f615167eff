#include "monetization/redpackets/HongbaoWindows.h"

#include "monetization/ads/AdPlacement.h"
#include "monetization/ads/MonetizationSettings.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/redpackets/HongbaoCtrl.h"
#include "monetization/sdk/CoreManager.h"
#include "platform/assets/Assets.h"
#include "platform/base/Format.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace kavrel::HongbaoStarter {

namespace {

using Omni::CoreManager;

int HighestSortOrder() {
    int highest = HongbaoUIs::sortingOrder;
    for (const Ref<Canvas> canvas : World::FindAll<Canvas>()) highest = std::max(highest, canvas->sortOrder);
    return highest;
}

std::string EscapeForAddress(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        escaped += kPlain.find(byte) != kPlain.npos ? std::string(1, byte)
                                                    : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
    return escaped;
}

}  // namespace

void HongbaoUI::Show(Delegate<> back) {
    handlerBack = std::move(back);
    Owner().SetActive(true);
}

void HongbaoUI::Hide(bool invokeHandlerBack) {
    Owner().SetActive(false);
    const Delegate<> back = std::exchange(handlerBack, {});
    if (invokeHandlerBack) back();
}

void HongbaoWin::Describe(Type<HongbaoWin>& type) {
    type.Field("txtAmount", &HongbaoWin::txtAmount)
        .Method("OnClick_ButtonClaim", &HongbaoWin::OnClick_ButtonClaim);
}

void HongbaoWin::Show(Delegate<> back) {
    HongbaoUI::Show(std::move(back));
    txtAmount->SetText(Format("{0:0.00}元", HongbaoData::NEW_USER_HONGBAO));
}

void HongbaoWin::OnClick_ButtonClaim() {
    HongbaoData& data = HongbaoData::inst();
    if (!std::exchange(data.gotNewUserHongbao, true)) data.hongbaoAmount += HongbaoData::NEW_USER_HONGBAO;
    data.Save();
    HongbaoUIs::inst().Show<TixianWin>(handlerBack);
    Hide(false);
}

void TixianWin::Describe(Type<TixianWin>& type) {
    type.Field("txtAmount", &TixianWin::txtAmount)
        .Field("txtUserId", &TixianWin::txtUserId)
        .Field("txtTixianJine", &TixianWin::txtTixianJine)
        .Field("txtDesc", &TixianWin::txtDesc)
        .Field("btnJine", &TixianWin::btnJine)
        .Method("OnClick_ButtonClose", &TixianWin::OnClick_ButtonClose)
        .Method("OnClick_ButtonSugg", &TixianWin::OnClick_ButtonSugg)
        .Method("OnClick_ButtonDesc", &TixianWin::OnClick_ButtonDesc)
        .Method("OnClick_ButtonTixian", &TixianWin::OnClick_ButtonTixian);
}

void TixianWin::Show(Delegate<> back) {
    HongbaoUI::Show(std::move(back));
    txtAmount->SetText(Format("{0:0.00}元", HongbaoData::inst().hongbaoAmount));
    txtUserId->SetText("用户ID：" + CoreManager::Instance()->GetLsn());
    btnJine->SetOn(true);
    txtTixianJine->SetText(Format("{0:0.##}元", HongbaoData::TIXIAN_CASH));
    txtDesc->SetText(Format("余额满{0:0.##}元即可提现", HongbaoData::TIXIAN_CASH));
}

void TixianWin::OnClick_ButtonSugg() { CoreManager::Instance()->OpenFeedback(); }

void TixianWin::OnClick_ButtonDesc() {
    const std::string query = "?appid=" + EscapeForAddress(CoreManager::Instance()->GetAppid());
    CoreManager::Instance()->OpenActivityWeb(
        MonetizationSettings::Get().withdrawalPageHost + "/tx/txsm.html" + query, "提现说明");
}

void TixianWin::OnClick_ButtonTixian() {
    HongbaoFloatTips::Show(Format("余额不足{0:0.##}元", HongbaoData::TIXIAN_CASH), 2);
}

void HongbaoUIs::Describe(Type<HongbaoUIs>& type) { type.Field("uis", &HongbaoUIs::uis); }

HongbaoUIs& HongbaoUIs::inst() {
    if (!s_registered) Instantiate(Assets::Resource<SceneObject>("HongbaoStarterCanvas"));
    return **s_registered;
}

void HongbaoUIs::Wake() {
    if (s_registered) return Destroy(Owner());
    s_registered = this;
    Owner().GetComponent<Canvas>()->sortOrder = HighestSortOrder() + 1;
    HideAll();
}

void HongbaoUIs::HideAll() {
    for (const Ref<HongbaoUI> window : uis) window->Hide(true);
}

bool HongbaoUIs::isShowingAny() const {
    return std::ranges::any_of(uis, [](Ref<HongbaoUI> window) { return window->Owner().IsActive(); });
}

void HongbaoUIs::SetVisible(bool visible) { Owner().GetComponent<Canvas>()->SetEnabled(visible); }

void HongbaoFloatTips::Describe(Type<HongbaoFloatTips>& type) {
    type.Field("canvas", &HongbaoFloatTips::canvas)
        .Field("mask", &HongbaoFloatTips::mask)
        .Field("canvasGroup", &HongbaoFloatTips::canvasGroup)
        .Field("canvasGroupMask", &HongbaoFloatTips::canvasGroupMask)
        .Field("txtMsg", &HongbaoFloatTips::txtMsg);
}

void HongbaoFloatTips::Wake() {
    mask->sortOrder = HighestSortOrder() + 1;
    canvas->sortOrder = mask->sortOrder + 1;
}

void HongbaoFloatTips::Show(std::string_view msg, float delayHideSeconds) {
    constexpr float kFadeSeconds = 0.5f;
    const Ref<HongbaoFloatTips> toast =
        Instantiate(Assets::Resource<HongbaoFloatTips>("HongbaoStarterFloatTipCanvas"));
    toast->txtMsg->SetText(msg);
    SceneObject& text = toast->txtMsg->Owner();
    Tween::Sequence(toast)
        .AppendInterval(delayHideSeconds)
        .Append(Tween::LocalPosition(text, Axis::Y, text.LocalPosition().y + 100, kFadeSeconds)
                    .SetEase(Ease::Linear))
        .Join(Tween::Fade(toast->canvasGroup, 0, kFadeSeconds).SetEase(Ease::Linear))
        .Join(Tween::Fade(toast->canvasGroupMask, 0, kFadeSeconds).SetEase(Ease::Linear))
        .SetRealTime()
        .OnComplete([toast] { Destroy(toast->Owner()); });
}

void ButtonTixian::Start() {
    initScale = Owner().LocalScale();
    if (const auto button = Owner().GetComponent<Button>())
        button->onClick.Add(this, &ButtonTixian::OnClickButton);
}

void ButtonTixian::Update() { Owner().SetLocalScale(HongbaoCtrl::isEnable() ? initScale : kZero); }

void ButtonTixian::OnClickButton() {
    if (!HongbaoCtrl::isEnable()) return;
    onShowTixianWin();
    HongbaoCtrl::ShowTixianWin({this, [this] { onBackFromTixianWin(); }});
}

void HongBaoTiXianButton::Describe(Type<HongBaoTiXianButton>& type) {
    type.Field("buttonTixian", &HongBaoTiXianButton::buttonTixian);
}

void HongBaoTiXianButton::Start() {
    if (!OmniAdsManager::IsOpposdChannel()) return Destroy(Owner());
    Owner().GetComponent<Button>()->onClick.Add(this, &OmniPushItem::HideCurrentOmniPushItem);
    buttonTixian->onBackFromTixianWin.Add(this, &OmniPushItem::ShowCurrentOmniPushItem);
}

void FingerClick::Describe(Type<FingerClick>& type) {
    type.Field("fingerPoint", &FingerClick::fingerPoint)
        .Field("point0", &FingerClick::point0)
        .Field("scale0", &FingerClick::scale0)
        .Field("point1", &FingerClick::point1)
        .Field("scale1", &FingerClick::scale1)
        .Field("clickSpeed", &FingerClick::clickSpeed);
}

void FingerClick::Update() {
    m_strokes = Repeat(m_strokes + Time::RealDelta() / clickSpeed, 2);
    Place(1 - std::abs(1 - m_strokes));
}

void FingerClick::Place(float along) {
    fingerPoint->SetLocalPosition({Lerp(point0, point1, along), 0});
    fingerPoint->SetLocalScale({Lerp(scale0, scale1, along), 1});
}

}  // namespace kavrel::HongbaoStarter
