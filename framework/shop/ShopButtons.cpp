/*
 * Sells random unlocks from the shop's bottom panel and offers the ad reward there. A tap or a
 * voucher goes through Decide, which draws a locked slot and puts its item in the inventory at
 * once; UIRandomUnlock then flashes slots until it lands on the drawn one and calls OnItemPicked.
 * The steps share three things on ShopUIManager: LockControls is set while a highlight runs,
 * PendingUnlocks holds slots drawn but not landed on, and WaitingUnlocks holds free runs queued
 * behind the current one.
 */
#include "framework/shop/ShopButtons.h"

#include "framework/core/NGameplayCore.h"
#include "framework/economy/CoinAnimation.h"
#include "framework/helpers/Helpers.h"
#include "framework/save/SaveManager.h"
#include "framework/shop/ShopUIItemSlot.h"
#include "framework/shop/ShopUIManager.h"
#include "framework/text/I18n.h"
#include "framework/time/Timer.h"
#include "kit/animation/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kavrel::inline NarvLib {

namespace {

// Goes by the flag that a slot stored at its last RefreshSlot, not by the inventory, so an item
// just drawn counts only after its slot is refreshed.
int CountUnlocked(const UIRandomUnlock::Slots& slots) {
    return static_cast<int>(
        std::ranges::count_if(slots, [](Ref<ShopUIItemSlot> slot) { return slot->UnlockedItem; }));
}

}  // namespace

void EnergyButton::Describe(Type<EnergyButton>& type) {
    type.Field("costText", &EnergyButton::costText)
        .Field("onClick", &EnergyButton::onClick)
        .Field("neededAmount", &EnergyButton::neededAmount)
        .Field("prodectId", &EnergyButton::prodectId)
        .Field("autoConsumeWhenExchangeSuccess", &EnergyButton::autoConsumeWhenExchangeSuccess)
        .Method("OnButtonClick", &EnergyButton::OnButtonClick)
        .Method("SetButtonInteractable", &EnergyButton::SetButtonInteractable);
}

// Holding 5 with 3 needed shows 5/3, while holding 2 hides the text. The product comes by value,
// so Refresh can pass prodectId itself back in.
void EnergyButton::Init(int currentAmount, int needed, std::string productId) {
    neededAmount = needed;
    prodectId = std::move(productId);
    isEnough = currentAmount >= needed;
    costText->SetText(Format("{0}/{1}", currentAmount, needed));
    costText->Owner().SetActive(isEnough);
}

void EnergyButton::OnButtonClick() {
    ConsumeEvent(neededAmount, prodectId, this, {this, [this] { onClick(); }});
}

void EnergyButton::SetButtonInteractable(bool enabled) {
    Owner().GetComponent<Button>()->interactable = enabled;
}

void UnlockRandomBottomPanel::Describe(Type<UnlockRandomBottomPanel>& type) {
    type.Field("buyButton", &UnlockRandomBottomPanel::buyButton)
        .Field("rvButton", &UnlockRandomBottomPanel::rvButton)
        .Field("energyButton", &UnlockRandomBottomPanel::energyButton);
}

int UIRandomUnlock::GetUnlockedAmount() const { return CountUnlocked(m_shopItemSlots); }

// Works on a copy, so m_shopItemSlots stays whole for another draw. The shuffle settles the result
// before the first flash. After a null result Run must not be called, because Highlighted would
// take a remainder by zero.
Ref<ShopUIItemSlot> UIRandomUnlock::Draw(const Slots& taken) {
    m_highlightCount = 0;
    m_lockedSlots = m_shopItemSlots;
    std::erase_if(m_lockedSlots, [&taken](Ref<ShopUIItemSlot> slot) {
        return slot->UnlockedItem || std::ranges::count(taken, slot);
    });
    if (m_lockedSlots.empty()) return nullptr;
    CollectionHelper::Shuffle(m_lockedSlots);
    // Highlighted reaches this same index once m_highlightCount equals HIGHTLIGHT_AMOUNT. With 4
    // locked slots that is 10 % 4 = 2, the third in the shuffled list.
    return m_lockedSlots[HIGHTLIGHT_AMOUNT % m_lockedSlots.size()];
}

void UIRandomUnlock::PickRandomItem() {
    if (Draw()) Run();
}

void UIRandomUnlock::HighlightNext() {
    const auto onEnd = [self = shared_from_this()] { self->OnHighlightComplete(); };
    std::make_shared<ScaledTimer>(0.2f, nullptr, onEnd, true)->Start();
    Highlighted()->Flash();
}

void UIRandomUnlock::OnHighlightComplete() {
    // The count is compared before it grows, so there are eleven flashes, for counts 0 to 10. With
    // 4 locked slots they visit 0, 1, 2, 3, 0 and so on, and end on 2.
    if (m_highlightCount == HIGHTLIGHT_AMOUNT) return m_onPickedCallback(Highlighted()->Item, Highlighted());
    ++m_highlightCount;
    HighlightNext();
}

void ShopMoneyButton::Describe(Type<ShopMoneyButton>& type) {
    type.Field("m_costText", &ShopMoneyButton::m_costText)
        .Field("m_currencyIcon", &ShopMoneyButton::m_currencyIcon)
        .Field("m_applyCurrencyIcon", &ShopMoneyButton::m_applyCurrencyIcon);
}

void ShopMoneyButton::Wake() {
    m_shopUIManager = Owner().GetComponentInParent<ShopUIManager>();
    // Must be read before the first ShowAmount, which overwrites the text and its placeholder.
    m_textFormat = m_costText->GetText();
}

void ShopMoneyButton::ShowAmount(GCurrencyAmount amount) {
    m_costText->SetText(Format(m_textFormat, amount.Amount));
    if (m_applyCurrencyIcon) m_currencyIcon->SetSprite(amount.Currency->Icon);
}

void ShopMoneyButton::Punch(float seconds) {
    m_tweener.Kill();
    Owner().SetLocalScale(kOne);
    m_tweener = Tween::PunchScale(Owner(), {0.1f, 0.1f, 0}, seconds, 1, 1);
}

// A layout may move the button, so its place is taken anew whenever nothing is shaking it.
void ShopMoneyButton::ReturnToRest() {
    RectTransform& rect = RectTransform::Of(Owner());
    // Asked before the Kill below: a killed shake no longer counts as alive, and the shaken place
    // would then be stored as the resting one.
    if (!m_startPos || !m_tweener.IsAlive()) m_startPos = rect.AnchoredPosition();
    m_tweener.Kill();
    rect.SetAnchoredPosition(*m_startPos);
}

void RandomUnlockButton::Describe(Type<RandomUnlockButton>& type) {
    type.Base<ShopMoneyButton>()
        .Field("m_labelText", &RandomUnlockButton::m_labelText)
        .Field("m_buttonForeground", &RandomUnlockButton::m_buttonForeground)
        .Field("m_buttonColorForPage", &RandomUnlockButton::m_buttonColorForPage)
        .Field("m_cantAffordColor", &RandomUnlockButton::m_cantAffordColor)
        .Field("energyButton", &RandomUnlockButton::energyButton)
        .Method("OnClick", &RandomUnlockButton::OnClick)
        .Method("UnlockFree", &RandomUnlockButton::UnlockFree);
}

// The base goes first, since the subscriptions need the manager it finds and the first refresh
// needs its text pattern.
void RandomUnlockButton::Wake() {
    ShopMoneyButton::Wake();
    if (const auto animator = Owner().GetComponent<Animator>()) animator->Require(NoMoneyAnimator::kAll);
    // GoToPage raises this event before it changes CurrentPageIndex, so the page must come from
    // the argument; RefreshCurrentPage would still price the old one.
    m_shopUIManager->OnPageChanged.Add(this, [this](int newPage, int) { RefreshButton(newPage); });
    m_shopUIManager->UIView().onShowStarted.Add(this, &RandomUnlockButton::RefreshCurrentPage);
    PlayerInventory().OnGlobalWalletUpdated.Add(this, &RandomUnlockButton::OnWalletUpdated);
    RefreshCurrentPage();
}

int RandomUnlockButton::GetItemUnlockedAmount(int page) const {
    return CountUnlocked(m_shopUIManager->UIShopPages.at(page)->GetItemSlots());
}

// Slots already drawn are taken off too, so that no second unlock counts on them. A page of 9 with
// 4 unlocked and 1 pending has 4 left.
int RandomUnlockButton::LockedSlotCount() const {
    const auto& slots = m_shopUIManager->CurrentPage().GetItemSlots();
    const auto pending = std::ranges::count_if(slots, [this](Ref<ShopUIItemSlot> slot) {
        return std::ranges::count(m_shopUIManager->PendingUnlocks, slot);
    });
    return static_cast<int>(slots.size()) - CountUnlocked(slots) - static_cast<int>(pending);
}

void RandomUnlockButton::RefreshCurrentPage() { RefreshButton(m_shopUIManager->CurrentPageIndex); }

// Prices the page's next random item. With 3 owned, steps is 3 * 4 / 2 = 6, so a base of 500 and
// an increment of 100 give 1100. The slots' flags must be fresh, as the count rests on them.
void RandomUnlockButton::RefreshButton(int newPage) {
    const ShopPage& page = m_shopUIManager->PageSettings(newPage);
    const int owned = GetItemUnlockedAmount(newPage);
    const int steps = owned * (owned + 1) / 2;
    m_cost = page.RandomItemCost;
    // A fraction in the authored cost is dropped, and a negative increment counts as 0, so owning
    // more never lowers the price.
    m_cost.Amount =
        std::trunc(m_cost.Amount) + static_cast<float>(std::max(page.RandomItemPriceIncrement, 0)) * steps;

    ColorCost();
    ShowAmount(m_cost);
    Punch(0.2f);
    if (newPage < std::ssize(m_buttonColorForPage))
        m_buttonForeground->SetSprite(m_buttonColorForPage[newPage]);
    m_labelText->SetText(I18n::GetString("ui_shop_button_random_" + page.PageName));
}

void RandomUnlockButton::ColorCost() {
    m_costText->SetColor(PlayerInventory().CanAfford(m_cost) ? kWhite : m_cantAffordColor);
}

// A hidden shop can be skipped, because onShowStarted refreshes the whole button when it opens.
void RandomUnlockButton::OnWalletUpdated(Ref<GCurrency> currency, float, float) {
    if (!m_shopUIManager->UIView().IsHidden() && currency == m_cost.Currency) ColorCost();
}

// The item is drawn and given at the tap, in the same step as the price is paid; the highlight only shows it.
void RandomUnlockButton::OnClick() {
    const bool affordable = PlayerInventory().CanAfford(m_cost);
    // A refused click has two outcomes. Too little money plays the animation and raises
    // OnNoMoneyEvent; with enough money, a running highlight or a page without locked slots just
    // puts the button back at rest.
    if (affordable && !m_shopUIManager->LockControls && LockedSlotCount() > 0) {
        Punch(0.3f);
        StartUnlock(false);
        return PlayerInventory().RemoveMoney(m_cost.Currency, m_cost.Amount);
    }
    ReturnToRest();
    if (affordable) return;
    if (const auto animator = Owner().GetComponent<Animator>())
        animator->SetTrigger(NoMoneyAnimator::NoMoney);
    OnNoMoneyEvent();
}

// A voucher pays for it, and the voucher is in another file: the item is written first, so that a kill in
// between leaves the item and the voucher both, never neither.
void RandomUnlockButton::UnlockFree() {
    if (LockedSlotCount() == 0) return;
    if (!m_shopUIManager->LockControls) {
        StartUnlock(true);
    } else if (std::shared_ptr<UIRandomUnlock> unlock = Decide()) {
        // The item is already drawn and owned here; only its highlight waits, kept alive by the
        // captured pointer.
        m_shopUIManager->WaitingUnlocks.emplace_back(this, [this, unlock] { Run(unlock, true); });
        if (energyButton) energyButton->SetButtonInteractable(false);
    }
    SingletonHelper::Get<SaveManager>()->SaveMainData();
}

// Settles the outcome before anything is shown. The drawn slot joins PendingUnlocks, so later
// draws pass it over until OnItemPicked removes it. On null, nothing has been added to the
// inventory.
std::shared_ptr<UIRandomUnlock> RandomUnlockButton::Decide() {
    const UIRandomUnlock::Callback onPicked(this, &RandomUnlockButton::OnItemPicked);
    auto unlock = std::make_shared<UIRandomUnlock>(m_shopUIManager->CurrentPage().GetItemSlots(), onPicked);
    const Ref<ShopUIItemSlot> slot = unlock->Draw(m_shopUIManager->PendingUnlocks);
    if (!slot) return nullptr;
    m_shopUIManager->PendingUnlocks.push_back(slot);
    PlayerInventory().AddItem(slot->Item, 1);
    return unlock;
}

void RandomUnlockButton::StartUnlock(bool isFree) {
    // Vouchers must not be spent on an item that this unlock is about to take.
    if (energyButton && (isFree || LockedSlotCount() == 1)) energyButton->SetButtonInteractable(false);
    // Decide makes a slot pending and so lowers LockedSlotCount, which is why the check for the
    // last slot comes before it.
    const std::shared_ptr<UIRandomUnlock> unlock = Decide();
    if (!unlock) return;
    m_shopUIManager->LockControls = true;
    unlock->Run();
    Haptics::Play(HapticType::Selection);
}

/// A free unlock that waited for another: what it gives was given when it was granted.
void RandomUnlockButton::Run(std::shared_ptr<UIRandomUnlock> unlock, bool isFree) {
    if (m_shopUIManager->LockControls) {
        m_shopUIManager->WaitingUnlocks.emplace_back(this, [this, unlock, isFree] { Run(unlock, isFree); });
        return;
    }
    // The run before this one switched the button back on when it landed, so it has to go off
    // again.
    if (energyButton && isFree) energyButton->SetButtonInteractable(false);
    m_shopUIManager->LockControls = true;
    unlock->Run();
    Haptics::Play(HapticType::Selection);
}

void RandomUnlockButton::OnItemPicked(Ref<GItem> item, Ref<ShopUIItemSlot> slot) {
    if (energyButton) energyButton->SetButtonInteractable(true);
    m_shopUIManager->LockControls = false;
    std::erase(m_shopUIManager->PendingUnlocks, slot);
    Tween::Scale(slot->Owner(), 1, 0.3f).From(kZero).SetEase(Ease::OutBack);
    // Use precedes the refreshes because they read what is equipped. RefreshSlot in turn precedes
    // RefreshCurrentPage, which counts this slot when it works out the next price.
    item->Use(1);
    slot->RefreshSlot();
    RefreshCurrentPage();
    m_shopUIManager->RefreshUsed();

    OnItemPickEvent(item);
    if (const auto skin = item.As<SkinItem>(); skin && skin->m_goldenVariant)
        UiEvents::Send("ShowGoldScreen");
    StartWaitingUnlock();
}

/// The first to start locks the controls, and the others queue up again behind it.
void RandomUnlockButton::StartWaitingUnlock() {
    // The list is emptied before the loop, because Run adds to it while the loop is going. With
    // three waiting, the first takes the lock and the other two go back in the same order.
    for (const Delegate<>& unlock : std::exchange(m_shopUIManager->WaitingUnlocks, {})) unlock();
}

void ShopUIAdButton::Describe(Type<ShopUIAdButton>& type) {
    type.Base<ShopMoneyButton>()
        .Field("m_onClicked", &ShopUIAdButton::m_onClicked)
        .Method("OnClick", &ShopUIAdButton::OnClick)
        .Method("GiveAdReward", &ShopUIAdButton::GiveAdReward);
}

void ShopUIAdButton::Start() { ShowAmount(m_shopUIManager->m_shopSettings->AdReward); }

void ShopUIAdButton::OnClick() {
    if (m_shopUIManager->LockControls) {
        // Back to rest first, so that shakes from quick taps don't add up and carry the button
        // away from its place.
        ReturnToRest();
        m_tweener = Tween::PunchPosition(Owner(), {10, 0, 0}, 0.5f, 10, 0.5f);
    } else {
        Punch(0.3f);
        m_onClicked();
    }
}

// The count runs on the core, because turning the page may deactivate this button before it is over.
void ShopUIAdButton::GiveAdReward() {
    const GCurrencyAmount& reward = m_shopUIManager->m_shopSettings->AdReward;
    SingletonHelper::Get<NGameplayCore>()->StartRoutine(CoinAnimation(reward.Currency, reward.Amount));
}

}  // namespace kavrel::inline NarvLib
