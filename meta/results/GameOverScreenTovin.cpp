/*
 * Runs the skip button, the ads and the closing tap of the defeat screen. Wake keeps the button's
 * count in step with the exchange, and Start connects to the events of GameOverScreen. OnShow then
 * arms a single tap, which OnClick uses up.
 */
#include "meta/results/GameOverScreenTovin.h"

#include "framework/screens/ResultScreens.h"
#include "framework/shop/ShopButtons.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

const ExchangeManager::Product& SkipProduct() { return ExchangeManager::instance->product_skip; }

}  // namespace

void GameOverScreenTovin::Describe(Type<GameOverScreenTovin>& type) {
    type.Field("energyButton", &GameOverScreenTovin::energyButton)
        .Method("OnClick", &GameOverScreenTovin::OnClick);
}

void GameOverScreenTovin::Wake() {
    // Ignores which product was exchanged and reads the skip count afresh each time, so changes
    // made from the debug console show up too.
    ExchangeManager::OnExchangeSuccess.Add(
        this, [this](const std::string&) { energyButton->Refresh(SkipProduct().chanceAmount()); });
}

void GameOverScreenTovin::Start() {
    Owner().GetComponent<GameOverScreen>()->OnGameOverSkip.Add(this, &GameOverScreenTovin::OnClick);
    GameOverScreen::OnShowEvent.Add(this, &GameOverScreenTovin::OnShow);
}

void GameOverScreenTovin::OnShow() {
    m_isWaitingForTap = true;
    energyButton->Owner().SetActive(OmniAdsManager::OpenExchange);
    energyButton->Init(SkipProduct().chanceAmount(), 1, SkipProduct().gameProductId);
    energyButton->SetButtonInteractable(true);
    if (OmniAdsManager::IsOppoChannel()) OmniAdsManager::showInterstitial(OmniAdsManager::game_out);
}

void GameOverScreenTovin::OnClick() {
    // Clears the flag while testing it, before EndGameOver runs. Whichever source calls first
    // wins, and a further call returns here until OnShow arms the flag again.
    if (!std::exchange(m_isWaitingForTap, false)) return;
    Owner().GetComponent<GameOverScreen>()->EndGameOver();
    OmniAdsManager::hideOriginAds();
    OmniAdsManager::showInterstitial(OmniAdsManager::level_fail);
    OmniAdsManager::instance->OnInGame(false, false, false);
    energyButton->SetButtonInteractable(false);
}

}  // namespace kavrel
