#pragma once

#include <optional>

#include "framework/economy/GItem.h"
#include "platform/scene/DataEvent.h"
#include "platform/tween/Tween.h"

namespace kavrel {
class Image;
class Text;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

class ShopUIItemSlot;
class ShopUIManager;

/// Spends units of an exchange product. Whoever listens to `ConsumeEvent` decides whether it may.
class EnergyButton final : public Component {
public:
    static void Describe(Type<EnergyButton>& type);

    /// The amount, the product, the button, and what to call once they are spent.
    static inline Event<int, const std::string&, Ref<EnergyButton>, Delegate<>> ConsumeEvent;

    DataEvent<> onClick;
    int neededAmount = 0;
    std::string prodectId;
    bool isEnough = false;
    /// After buying what was lacking, the exchange presses the button again.
    bool autoConsumeWhenExchangeSuccess = true;

    void Init(int currentAmount, int needed, std::string productId);
    void Refresh(int currentAmount) { Init(currentAmount, neededAmount, prodectId); }
    void OnButtonClick();
    void SetButtonInteractable(bool enabled);

private:
    Ref<Text> costText;
};

class UnlockRandomBottomPanel final : public Component {
public:
    static void Describe(Type<UnlockRandomBottomPanel>& type);

    Ref<SceneObject> buyButton;
    Ref<SceneObject> rvButton;
    Ref<EnergyButton> energyButton;
};

/// One run of the highlight over a page's locked slots. Make it with std::make_shared: it keeps itself alive
/// until it has landed.
class UIRandomUnlock : public std::enable_shared_from_this<UIRandomUnlock> {
public:
    using Slots = std::vector<Ref<ShopUIItemSlot>>;
    using Callback = Delegate<Ref<GItem>, Ref<ShopUIItemSlot>>;

    UIRandomUnlock(Slots slots, Callback onPicked)
        : m_shopItemSlots(std::move(slots)), m_onPickedCallback(std::move(onPicked)) {}

    int GetUnlockedAmount() const;
    bool CanBeUsed() const { return GetUnlockedAmount() < std::ssize(m_shopItemSlots); }
    /// Draws the slot where the highlight is to land, among the locked ones but `taken`; none when there is
    /// no such slot. The draw is the whole of the chance: `Run` only shows it.
    Ref<ShopUIItemSlot> Draw(const Slots& taken = {});
    void Run() { HighlightNext(); }
    void PickRandomItem();

private:
    static constexpr size_t HIGHTLIGHT_AMOUNT = 10;

    Ref<ShopUIItemSlot> Highlighted() const { return m_lockedSlots[m_highlightCount % m_lockedSlots.size()]; }
    void HighlightNext();
    void OnHighlightComplete();

    Slots m_shopItemSlots;
    Callback m_onPickedCallback;
    Slots m_lockedSlots;
    size_t m_highlightCount = 0;
};

/// A button of a shop's bottom panel, with an amount of money on it.
class ShopMoneyButton : public Component {
public:
    static void Describe(Type<ShopMoneyButton>& type);

protected:
    void Wake() override;
    /// The text as authored is the pattern, such as "+{0}".
    void ShowAmount(GCurrencyAmount amount);
    void Punch(float seconds);
    void ReturnToRest();

    Ref<Text> m_costText;
    Ref<ShopUIManager> m_shopUIManager;
    Tween m_tweener;

private:
    Ref<Image> m_currencyIcon;
    bool m_applyCurrencyIcon = true;
    std::string m_textFormat;
    std::optional<Vector2> m_startPos;
};

class RandomUnlockButton final : public ShopMoneyButton {
public:
    static void Describe(Type<RandomUnlockButton>& type);

    static inline Event<Ref<GItem>> OnItemPickEvent;
    static inline Event<> OnNoMoneyEvent;

    Ref<EnergyButton> energyButton;

    void OnClick();
    /// Waits its turn when another unlock is running.
    void UnlockFree();
    void RefreshButton(int newPage);
    int GetItemUnlockedAmount(int page) const;

private:
    void Wake() override;
    void RefreshCurrentPage();
    void OnWalletUpdated(Ref<GCurrency> currency, float newAmount, float oldAmount);
    void ColorCost();
    int LockedSlotCount() const;
    /// Draws the item and gives it, or gives nothing when no slot is left.
    std::shared_ptr<UIRandomUnlock> Decide();
    void StartUnlock(bool isFree);
    void Run(std::shared_ptr<UIRandomUnlock> unlock, bool isFree);
    void OnItemPicked(Ref<GItem> item, Ref<ShopUIItemSlot> slot);
    void StartWaitingUnlock();

    Ref<Text> m_labelText;
    Ref<Image> m_buttonForeground;
    std::vector<Ref<Sprite>> m_buttonColorForPage;
    Color m_cantAffordColor = kWhite;
    GCurrencyAmount m_cost;
};

/// Offers the shop's ad reward. Data binds its click to the video, and the video's success to `GiveAdReward`.
class ShopUIAdButton final : public ShopMoneyButton {
public:
    static void Describe(Type<ShopUIAdButton>& type);

    void OnClick();
    void GiveAdReward();

private:
    void Start() override;

    DataEvent<> m_onClicked;
};

}  // namespace kavrel::inline NarvLib
