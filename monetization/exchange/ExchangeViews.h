#pragma once

#include "monetization/ads/AdPlacement.h"
#include "platform/scene/World.h"

namespace kavrel {
class Button;
class Canvas;
class Text;
class UiView;
}  // namespace kavrel

namespace kavrel {

/// A popup over the title that leads to the points shop. It shows only while that shop is open.
class ExchangeOffer : public PanelBase {
public:
    static void Describe(Type<ExchangeOffer>& type);

    void Show() override;
    void Close();

protected:
    void Start() override;

private:
    virtual void SetShowing(bool showing) = 0;
    virtual void OnExchangeClick() = 0;

    Ref<Button> closeBtn;
    Ref<Button> exchangeBtn;
};

class NoAdsView final : public ExchangeOffer {
public:
    static inline WorldLocal<bool> isShowing{false};

private:
    void Start() override;
    void SetShowing(bool showing) override { isShowing = showing; }
    void OnExchangeClick() override;
};

class ExchangeEnergyView final : public ExchangeOffer {
public:
    static inline WorldLocal<bool> isShowing{false};

private:
    void Start() override;
    void SetShowing(bool showing) override { isShowing = showing; }
    void OnExchangeClick() override;
};

/// Tells the player what an order brought, or that it failed.
class ConfirmView final : public PanelBase {
public:
    static void Describe(Type<ConfirmView>& type);

    static inline WorldLocal<bool> isShowing{false};

    void OnExchangeSuccess(const std::string& info) { Tell(true, info); }
    void OnExchangeFail(const std::string& info) { Tell(false, info); }
    void Show() override;
    void OnClickClose();

private:
    void Start() override;
    void Tell(bool success, const std::string& info);

    /// Shown only for a success.
    Ref<SceneObject> titleGO;
    Ref<Text> infoText;
    Ref<Button> confirmBtn;
};

/// A count in the animated text beside it, whose root is there only while the points shop is open.
class EnergyText final : public Component {
public:
    static void Describe(Type<EnergyText>& type);

    static inline WorldLocal<Ref<EnergyText>> CurrentEnergyText;

    void OnCurrencyChanged(int newAmount) { RefreshText(newAmount, false); }
    void RefreshText(int amount, bool forceUpdate);

private:
    void Wake() override;
    void OnEnable() override;

    Ref<SceneObject> m_root;
    Ref<Canvas> m_canvas;
    Ref<UiView> m_uiView;
};

/// Whether the settings, a shop, the wheel or one of the two offers lies over the title.
bool IsTitleCovered();

}  // namespace kavrel
