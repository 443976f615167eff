/*
 * Shows money in two ways: the wallet's amount of one currency, and the level's money counted up
 * from 0. CoinText redraws when the wallet changes, when coins on their way change, and when it is
 * enabled or its view starts to show. UIRewardMoney keeps the handle of its counting routine, so
 * that a new count replaces the one before.
 */
#include "framework/economy/MoneyTexts.h"

#include "framework/core/NGameplayCore.h"
#include "framework/economy/CoinAnimation.h"
#include "framework/levels/LevelManager.h"
#include "framework/time/ComponentExt.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"

namespace kavrel::inline NarvLib {

void CoinText::Describe(Type<CoinText>& type) {
    type.Field("m_coinCurrency", &CoinText::m_coinCurrency)
        .Field("m_currencyIcon", &CoinText::m_currencyIcon)
        .Field("m_canvas", &CoinText::m_canvas)
        .Field("m_uiView", &CoinText::m_uiView);
}

void CoinText::Wake() {
    PlayerInventory().RegisterOnMoneyChange(m_coinCurrency, {this, &CoinText::OnCurrencyChanged});
    m_currencyIcon->SetSprite(m_coinCurrency->Icon);
    m_uiView->onShowStarted.Add(this, &CoinText::BecomeCurrent);
    CoinsOnTheWay::OnShownChanged.Add(this, &CoinText::OnShownChanged);
    RefreshText(Shown(PlayerInventory().GetMoney(m_coinCurrency)), false);
}

void CoinText::BecomeCurrent() {
    CurrentCoinText = this;
    // Forced, because refreshes are skipped while the canvas is off and the text may still hold an
    // old amount.
    RefreshText(Shown(PlayerInventory().GetMoney(m_coinCurrency)), true);
}

void CoinText::OnCurrencyChanged(Ref<GCurrency>, float newAmount, float) {
    RefreshText(Shown(newAmount), false);
}

void CoinText::OnShownChanged(Ref<GCurrency> currency) {
    // The event is shared by the currencies, so those of other counters are filtered out.
    if (currency == m_coinCurrency) RefreshText(Shown(PlayerInventory().GetMoney(m_coinCurrency)), false);
}

// With 100 in the wallet, a payment of 50 shows 150 - 50 = 100 at first, and rises to 150 as the
// coins land.
int CoinText::Shown(float held) const { return ToInt(held - CoinsOnTheWay::Of(m_coinCurrency)); }

void CoinText::RefreshText(int amount, bool forceUpdate) {
    if (forceUpdate || m_canvas->IsEnabled())
        Owner().GetComponent<AnimatedText>()->ShowText(std::to_string(amount));
}

void UIRewardMoney::Describe(Type<UIRewardMoney>& type) {
    type.Field("m_parentView", &UIRewardMoney::m_parentView)
        .Field("m_currency", &UIRewardMoney::m_currency)
        .Field("m_currencyIcon", &UIRewardMoney::m_currencyIcon)
        .Field("m_delayBeforeCount", &UIRewardMoney::m_delayBeforeCount)
        .Field("m_countSpeed", &UIRewardMoney::m_countSpeed)
        .Field("m_prefix", &UIRewardMoney::m_prefix)
        .Field("m_multiplier", &UIRewardMoney::m_multiplier)
        .Method("RefreshMoneyCount", &UIRewardMoney::RefreshMoneyCount);
}

void UIRewardMoney::Wake() {
    m_currencyIcon->SetSprite(m_currency->Icon);
    m_parentView->onShowStarted.Add(this, &UIRewardMoney::RefreshMoneyCount);
}

void UIRewardMoney::OnEnable() {
    ComponentExt::InvokeNextFrame(this, {this, &UIRewardMoney::RefreshMoneyCount});
}

void UIRewardMoney::RefreshMoneyCount() {
    const int target = ToInt(SingletonHelper::Get<LevelManager>()->GetZombieMoney() * m_multiplier);
    // Both the view's event and the frame after enabling lead here. Without the stop, two routines
    // would write to the same text in turn.
    m_count.Stop();
    // At speed 0 the timer in CountTo would never advance and its loop would never end. An
    // inactive object gets its final amount directly as well.
    if (m_countSpeed == 0 || !Owner().IsActive()) return RefreshText(target);
    m_count = StartRoutine(CountTo(target));
}

Routine UIRewardMoney::CountTo(int target) {
    RefreshText(0);
    co_await Wait::Seconds(m_delayBeforeCount);
    // The timer runs from 0 to 1, so a speed of 1.5 takes about two thirds of a second. The loop
    // ends only once the timer has passed 1, and by then the clamped value has shown the exact
    // target.
    for (float timer = 0; timer <= 1;) {
        timer += Time::Delta() * m_countSpeed;
        // The product is made in double, since a float cannot hold every large whole number. Half
        // way to 90 shows 45.
        RefreshText(ToInt(double{Clamp01(timer)} * target));
        co_await Wait::NextFrame();
    }
}

void UIRewardMoney::RefreshText(int amount) {
    Owner().GetComponent<Text>()->SetText(m_prefix + std::to_string(amount));
}

}  // namespace kavrel::inline NarvLib
