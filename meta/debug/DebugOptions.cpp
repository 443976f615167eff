/*
 * Fills the debug console with entries that read and change the save data, the inventory, the
 * exchange's products, the current gun and the tuned shooting intervals. Start adds nothing
 * outside a debug build; otherwise it passes one console through three groups of options and then
 * adds the ad switch and the full unlock itself. Value entries pair a getter with a setter, so the
 * console works on the live value and has no copy to keep in step.
 */
#include "meta/debug/DebugOptions.h"

#include "framework/core/NGameplayCore.h"
#include "framework/save/SaveManager.h"
#include "framework/shop/ShopUIManager.h"
#include "framework/states/NGameManager.h"
#include "gameplay/guns/Gun.h"
#include "meta/settings/GameSettings.h"
#include "platform/scene/World.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/gui/DebugConsole.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

// The top of the shooting sliders, in seconds. The value is an interval, so the largest one shoots
// slowest.
constexpr float kSlowestShooting = 0.5f;

Ref<GCurrency> Currency() { return SingletonHelper::Get<GameSettings>()->ZombieCurrency; }
InputController& Controller() { return *SingletonHelper::Get<InputController>(); }

// Joins the items of a shop's pages into one list, in page order. An item that stands on two pages
// comes out twice, so callers have to cope with duplicates.
GItemList ItemsOf(ShopType type) {
    GItemList items;
    for (const ShopPage& page : ShopUIManager::Of(type)->m_shopSettings->ShopPage) {
        items.insert(items.end(), page.Items.begin(), page.Items.end());
    }
    return items;
}

}  // namespace

// The save counts levels from 0 and LocationIdx from 1, so 5 is stored as 4, and 0 or less is
// ignored. The level is written before the lobby state is entered, so that whatever runs on entry
// already finds the new one.
void DebugOptions::SetCompletion() const {
    if (LocationIdx <= 0 || (GameState() != NEGameState::VICTORY && GameState() != NEGameState::GAMEOVER))
        return;
    MainSaveData().Level = LocationIdx - 1;
    SingletonHelper::Get<NGameManager>()->SetState(NEGameState::LOBBY);
    UiEvents::Send("LeaveGame");
}

int DebugOptions::Coins() { return ToInt(PlayerInventory().GetMoney(Currency())); }

void DebugOptions::SetMoney(int amount) {
    PlayerInventory().SetMoney(Currency(), static_cast<float>(amount));
}

void DebugOptions::SetGameWonSinceLastSkin(int wins) { MainSaveData().GameWonSinceLastSkin = wins; }

void DebugOptions::SetProductAmount(const ExchangeManager::Product& product, int amount) {
    product.SetChanceAmount(amount);
    // Raised although nothing was exchanged, so that listeners read the amount again. The skip
    // button of the defeat screen is one of them.
    ExchangeManager::OnExchangeSuccess(product.productName + " Xx");
}

// Needs a current gun, whose logic is refreshed once the new type is stored.
void DebugOptions::SetBulletType(BulletType type) {
    Controller().BulletType = type;
    Controller().CurrentGun->RefreshGunLogic(GameState());
}

void DebugOptions::UnlockAll() {
    GInventory& inventory = PlayerInventory();
    for (const ShopType shop : {ShopType::GUN, ShopType::HELICO, ShopType::RETICLE}) {
        for (const Ref<GItem> item : ItemsOf(shop)) {
            // Keeps a second run, or an item listed on two pages, from adding another copy.
            if (inventory.HasItem(item)) continue;
            inventory.AddItem(item);
            const Ref<SkinItem> skin = item.As<SkinItem>();
            if (shop == ShopType::GUN && skin && skin->m_goldenVariant)
                inventory.AddItem(skin->m_goldenVariant);
        }
    }
    for (const ShopType shop : {ShopType::COLORSKIN, ShopType::SKIN}) {
        for (const Ref<GItem> item : ItemsOf(shop)) {
            // Skins go by quantity: the win screen adds 1 for a skin that was earned but not
            // claimed, and 2 for a claimed one. A quantity of 0 or 1 therefore still gets the two
            // here. Items without a preview object are passed over.
            if (inventory.GetItemQuantity(item) <= 1 && item->PreviewObject) inventory.AddItem(item, 2);
        }
    }
}

void DebugOptions::Start() {
    if (!Application::IsDebugBuild()) return;
    DebugConsole& console = DebugConsole::Get();
    AddProgressOptions(console);
    AddProductOptions(console);
    AddGunOptions(console);
    console.AddBool(
        {"无广告", "无广告"}, [] { return *NoAds; }, [](bool on) { NoAds = on; });
    console.AddAction({"解锁完重新进一下商店", "全解锁"}, UnlockAll);
}

void DebugOptions::AddProgressOptions(DebugConsole& console) {
    const std::string levels = "注意！关卡只能在结算界面(失败/成功)使用";
    // LocationIdx belongs to the component, so these entries hold a reference to it, while the
    // static setters need none.
    const Ref<DebugOptions> self = this;
    console.AddInt(
        {levels, "关卡"}, [self] { return self->LocationIdx; },
        [self](int level) { self->LocationIdx = level; });
    console.AddAction({levels, "设置关卡"}, [self] { self->SetCompletion(); });
    console.AddInt({"钞票", "设置钞票"}, Coins, SetMoney);
    console.AddInt(
        {"设置胜利次数（解锁皮肤用）", "设置胜利次数"}, [] { return MainSaveData().GameWonSinceLastSkin; },
        SetGameWonSinceLastSkin);
}

void DebugOptions::AddProductOptions(DebugConsole& console) {
    // Captures which member to use and not the product itself, so each read and write goes through
    // the manager's present instance.
    const auto add = [&](const char* name, ExchangeManager::Product ExchangeManager::*product) {
        console.AddInt(
            {"积分兑换", name}, [product] { return ((**ExchangeManager::instance).*product).chanceAmount(); },
            [product](int amount) { SetProductAmount((**ExchangeManager::instance).*product, amount); });
    };
    add("设置 转盘转动次数", &ExchangeManager::product_gunPower);
    add("设置 免费跳过", &ExchangeManager::product_skip);
    add("设置 常规皮肤", &ExchangeManager::product_common_skin);
    add("设置 史诗皮肤", &ExchangeManager::product_epic_skin);
    add("设置 传奇皮肤", &ExchangeManager::product_legend_skin);
}

void DebugOptions::AddGunOptions(DebugConsole& console) {
    // The index of the choice is cast straight to BulletType, so the names must stay in the order
    // of the enum's values: index 2 is BALLOON.
    console.AddChoice(
        {"能力（0无，1镭射，2气球，3火焰）", "设置能力（设置完再开始游戏）"},
        {"RAYCAST", "LASER", "BALLOON", "FIRE"}, [] { return static_cast<int>(Controller().BulletType); },
        [](int type) { SetBulletType(static_cast<BulletType>(type)); });
    // The lambdas hold a reference to the tuned value that is passed in, so it must outlive the
    // console entry.
    const auto add = [&](const char* name, auto& interval) {
        console.AddSlider(
            {"射击频率", name}, 0, kSlowestShooting, [&interval] { return interval.GetValue(); },
            [&interval](float seconds) { interval.Replace(seconds); });
    };
    add("设置射击频率(常规)", Dosage::CommonShootFrequency);
    add("设置射击频率(镭射)", Dosage::EpicShootFrequency);
    add("设置射击频率(火焰)", Dosage::LegendaryShootFrequency);
}

}  // namespace kavrel
