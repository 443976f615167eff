/*
 * The popups here lead from the title into the points exchange and report how an order ended, and
 * a counter displays an amount beside them. TitleScreen events open the two offers, their exchange
 * buttons hand over to ExchangeManager, and its success and failure events open the confirmation.
 * Each popup keeps a static flag that other code reads to learn what lies over the title. Opening
 * a popup also puts the current push item away, and closing one brings it back, in the
 * confirmation's case under a condition.
 */
#include "monetization/exchange/ExchangeViews.h"

#include "framework/screens/TitleScreen.h"
#include "framework/time/ComponentExt.h"
#include "meta/settings/SettingsView.h"
#include "meta/shops/ShopPageHandler.h"
#include "meta/wheel/BulletWheelUI.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/base/Text.h"
#include "platform/scene/Type.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"

namespace kavrel {

// ConfirmView is not part of the test, so a caller that cares about it has to ask for
// ConfirmView::isShowing too, as ExitView::Close does.
bool IsTitleCovered() {
    return SettingsView::IsShowing || ShopPageHandler::IsShowing || BulletWheelUI::isShowing ||
           NoAdsView::isShowing || ExchangeEnergyView::isShowing;
}

void ExchangeOffer::Describe(Type<ExchangeOffer>& type) {
    type.Base<PanelBase>()
        .Field("closeBtn", &ExchangeOffer::closeBtn)
        .Field("exchangeBtn", &ExchangeOffer::exchangeBtn);
}

void ExchangeOffer::Start() {
    closeBtn->onClick.Add(this, &ExchangeOffer::Close);
    exchangeBtn->onClick.Add(this, &ExchangeOffer::OnExchangeClick);
    SetShowing(false);
    Hide();
}

void ExchangeOffer::Show() {
    if (!OmniAdsManager::OpenExchange) return;
    SetShowing(true);
    PanelBase::Show();
    // The close button stays away for a delay of 3 after the popup opens, so until then the
    // exchange button is the one on offer.
    closeBtn->Owner().SetActive(false);
    ComponentExt::InvokeAfter(this, 3, [this] { closeBtn->Owner().SetActive(true); });
    OmniPushItem::HideCurrentOmniPushItem();
}

void ExchangeOffer::Close() {
    SetShowing(false);
    Hide();
    OmniPushItem::ShowCurrentOmniPushItem();
}

void NoAdsView::Start() {
    ExchangeOffer::Start();
    TitleScreen::OnClickNoAdsEvent.Add(this, &NoAdsView::Show);
    ExchangeManager::OnGetNoAds.Add(this, &NoAdsView::Close);
}

void NoAdsView::OnExchangeClick() {
    ExchangeManager::instance->AutoExchange(&ExchangeManager::instance->product_noAds, 1);
}

void ExchangeEnergyView::Start() {
    ExchangeOffer::Start();
    TitleScreen::OnClickExchangeEvent.Add(this, &ExchangeEnergyView::Show);
}

void ExchangeEnergyView::OnExchangeClick() { ExchangeManager::instance->OpenExhcnageShop(); }

void ConfirmView::Describe(Type<ConfirmView>& type) {
    type.Base<PanelBase>()
        .Field("titleGO", &ConfirmView::titleGO)
        .Field("infoText", &ConfirmView::infoText)
        .Field("confirmBtn", &ConfirmView::confirmBtn);
}

void ConfirmView::Start() {
    ExchangeManager::OnExchangeSuccess.Add(this, &ConfirmView::OnExchangeSuccess);
    ExchangeManager::OnExchangeFail.Add(this, &ConfirmView::OnExchangeFail);
    confirmBtn->onClick.Add(this, &ConfirmView::OnClickClose);
    isShowing = false;
    Hide();
}

void ConfirmView::Tell(bool success, const std::string& info) {
    titleGO->SetActive(success);
    infoText->SetText(Trim(info));
    Show();
}

void ConfirmView::Show() {
    isShowing = true;
    PanelBase::Show();
    OmniPushItem::HideCurrentOmniPushItem();
}

void ConfirmView::OnClickClose() {
    // The flag falls before the push item is considered, and AutoConsume comes last: should it
    // report a result at once, Tell can reopen this popup without the lines above hiding it again.
    isShowing = false;
    Hide();
    if (!IsTitleCovered()) OmniPushItem::ShowCurrentOmniPushItem();
    ExchangeManager::instance->AutoConsume();
}

void EnergyText::Describe(Type<EnergyText>& type) {
    type.Field("m_root", &EnergyText::m_root)
        .Field("m_canvas", &EnergyText::m_canvas)
        .Field("m_uiView", &EnergyText::m_uiView);
}

void EnergyText::Wake() { m_uiView->onShowStarted.Add(this, &EnergyText::OnEnable); }

// Wake also ties this to the view's onShowStarted, so a change of OpenExchange takes effect at the
// next showing, and the text shown last becomes CurrentEnergyText.
void EnergyText::OnEnable() {
    m_root->SetActive(OmniAdsManager::OpenExchange);
    CurrentEnergyText = this;
}

// An unforced amount that arrives while the canvas is disabled is dropped and not kept for later,
// so a caller that needs it displayed then must pass forceUpdate.
void EnergyText::RefreshText(int amount, bool forceUpdate) {
    if (forceUpdate || m_canvas->IsEnabled())
        Owner().GetComponent<AnimatedText>()->ShowText(std::to_string(amount));
}

}  // namespace kavrel
