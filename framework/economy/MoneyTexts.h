#pragma once

#include "framework/economy/GItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace kavrel {
class Canvas;
class Image;
class UiView;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// Shows the wallet's amount of one currency in the animated text beside it, less the coins still on their
/// way to it.
class CoinText final : public Component {
public:
    static void Describe(Type<CoinText>& type);

    /// The one that was enabled or shown last.
    static inline WorldLocal<Ref<CoinText>> CurrentCoinText;

    Ref<Image> CurrencyIcon() const { return m_currencyIcon; }
    /// Unless forced, does nothing while its canvas is off.
    void RefreshText(int amount, bool forceUpdate);
    void OnCurrencyChanged(Ref<GCurrency>, float newAmount, float);

private:
    void Wake() override;
    void OnEnable() override { BecomeCurrent(); }
    void BecomeCurrent();
    void OnShownChanged(Ref<GCurrency> currency);
    int Shown(float held) const;

    Ref<GCurrency> m_coinCurrency;
    Ref<Image> m_currencyIcon;
    Ref<Canvas> m_canvas;
    Ref<UiView> m_uiView;
};

/// Counts the level's money up from 0 in the text beside it, whenever its view shows.
class UIRewardMoney final : public Component {
public:
    static void Describe(Type<UIRewardMoney>& type);

    float m_multiplier = 1;

    void RefreshMoneyCount();
    void RefreshText(int amount);

private:
    void Wake() override;
    void OnEnable() override;
    Routine CountTo(int target);

    Ref<UiView> m_parentView;
    Ref<GCurrency> m_currency;
    Ref<Image> m_currencyIcon;
    float m_delayBeforeCount = 0.4f;
    /// Whole counts a second; 0 shows the amount at once.
    float m_countSpeed = 1.5f;
    std::string m_prefix = "x ";
    RoutineHandle m_count;
};

}  // namespace kavrel::inline NarvLib
