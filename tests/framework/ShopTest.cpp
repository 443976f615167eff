/*
 * Drives the wallet, purchases, product spending, worn skins and the paged shop screen, then
 * compares what was reported, stored or shown. The economy tests call the inventory and the shop
 * core directly and record their callbacks in order, while the tests on PagedShopTest start with
 * the shop already opened by a tap and act mostly through taps and drags. Page turns and unlocks
 * play out over many frames, so their results are read after RunSeconds has let them finish.
 */
#include "framework/economy/ProductSpend.h"
#include "framework/shop/ShopButtons.h"
#include "framework/shop/ShopUIItemSlot.h"
#include "framework/shop/ShopUIManager.h"
#include "platform/input/Screen.h"
#include "platform/render/Texture.h"
#include "platform/storage/StoredFile.h"
#include "platform/storage/UserFile.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tests/framework/FrameworkTest.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

using enum GShop::EPurchaseResult;
using testing::ElementsAre;
using EconomyTest = FrameworkTest;

struct Potion final : GItem {
    // The running total doubles as the result, so a use counts as successful as soon as the total
    // is not zero.
    bool Use(int quantity) override { return drunk += quantity; }
    int drunk = 0;
};

TEST_F(EconomyTest, TheWalletTellsOfEachChangeAndRefusesNonsense) {
    GInventory& inventory = PlayerInventory();
    std::vector<float> heard;
    // This listener records the old amount and the next one the new amount, so a single change
    // leaves two numbers whose order also shows which listener ran first.
    inventory.OnGlobalWalletUpdated.Add([&](Ref<GCurrency>, float, float old) { heard.push_back(old); });
    inventory.RegisterOnMoneyChange(Coins(),
                                    [&](Ref<GCurrency>, float amount, float) { heard.push_back(amount); });
    // Before the wallet has ever held the currency, even a price of zero is refused. The same
    // question is answered with yes at the end, when the wallet holds an entry of 0.
    EXPECT_FALSE(inventory.CanAfford(Coins(), 0));

    inventory.AddMoney(Coins(), 300);
    // Neither a negative nor an infinite amount may change the wallet or reach a listener.
    inventory.AddMoney(Coins(), -1);
    inventory.AddMoney(Coins(), kInfinity);
    inventory.SetMoney(Coins(), 0);
    // Taking 500 from an empty wallet changes nothing, so it is not reported either.
    inventory.RemoveMoney(Coins(), 500);
    // Two changes were heard, from 0 to 300 and from 300 to 0. Each gives the new amount first and
    // then the old one: 300, 0 and 0, 300.
    EXPECT_THAT(heard, ElementsAre(300, 0, 0, 300));
    EXPECT_TRUE(inventory.CanAfford(Coins(), 0));
}

TEST_F(EconomyTest, APurchaseNeedsRoomForAllOfItAndReportsBeforeTheDebit) {
    const Ref<Potion> potion = Assets::Create<Potion>("Potion");
    potion->MaxQuantity = 3;
    potion->Consumable = true;
    std::vector<std::pair<GShop::EPurchaseResult, float>> results;
    const auto buy = [&](int quantity) {
        // The money is read inside the callback, so each entry shows the wallet at the moment of
        // the report and not after the purchase has been settled.
        The<NGameplayCore>().Shop.PurchaseItem(
            potion, [&](GShop::EPurchaseResult result) { results.emplace_back(result, Money()); }, quantity);
    };
    PlayerInventory().AddMoney(Coins(), 50);
    // The potion has no Worth yet, and an item without a price cannot be bought: this is the
    // TRANSACTION_FAILED below.
    buy(1);
    potion->Worth = {{Coins(), 20}};
    // At 20 each with 50 in hand and room for 3: four do not fit, three cost 60, two cost 40 and
    // are sold. The last two fail because 2 are held and one place is left. Room is checked before
    // money, as the first and last orders were too dear as well.
    for (const int quantity : {4, 3, 2, 2}) buy(quantity);
    EXPECT_THAT(results,
                ElementsAre(std::pair(TRANSACTION_FAILED, 50), std::pair(CANT_STORE, 50),
                            std::pair(CANT_AFFORD, 50), std::pair(VALID, 50), std::pair(CANT_STORE, 10)));

    // The quantity is handed to Use as it is, although 2 potions are held, and a single one leaves
    // the inventory.
    EXPECT_TRUE(PlayerInventory().UseItem(potion, 5));
    EXPECT_EQ(potion->drunk, 5);
    EXPECT_EQ(PlayerInventory().GetItemQuantity(potion), 1);
}

// A purchase and its spend stand or fall together, in memory as on disk, and the purchase reaches the disk
// first.
TEST_F(EconomyTest, AProductIsSpentOnDiskOnlyOnceWhatItBuysIsThere) {
    const auto other = UserFolderPath() / "other";
    // Reads the preferences file itself, past the values that Preferences holds in memory, so that
    // the two can be compared.
    const auto stored = [&](const char* key) {
        return Json::Parse(StoredFile::Read(Preferences::Path()).value()).At(key).At("int");
    };
    Preferences::SetInt("voucher", 3);
    ASSERT_TRUE(Preferences::Save());
    {
        // For as long as this object lives, writes to the path fail. The block around it decides
        // when they work again.
        const StoredFile::Refusal full(other);
        // The purchase writes the preferences itself, before a store of its own fails.
        EXPECT_FALSE(SpendProduct("voucher", 1, [&] {
            // The spend is already taken off in memory when the purchase runs, so the purchase
            // sees 2 of the 3 vouchers.
            EXPECT_EQ(Preferences::GetInt("voucher"), 2);
            Preferences::SetInt("bought", 1);
            EXPECT_TRUE(Preferences::Save());
            EXPECT_FALSE(UserFile(other).Write("item"));
        }));
        // What was bought stands, and so does what it cost: the voucher cannot buy a second thing.
        EXPECT_EQ(Preferences::GetInt("voucher"), 2);
        // As a kill would leave it, whatever else is written meanwhile.
        Preferences::SetInt("unrelated", 1);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_FALSE(UserFile(other).Write("item"));
        // Preferences were saved twice by now, yet the file keeps the old count: the spend is held
        // back while the other keys are written.
        EXPECT_EQ(stored("voucher"), Json(3));
        EXPECT_EQ(stored("bought"), Json(1));
        // One error for each of the two refused writes, both naming the file.
        EXPECT_THAT(errors.Take(),
                    ElementsAre(testing::HasSubstr(other.string()), testing::HasSubstr(other.string())));
        // A voucher credited meanwhile is stored at once, and only the spend waits.
        Preferences::SetInt("voucher", Preferences::GetInt("voucher") + 1);
        EXPECT_TRUE(Preferences::Save());
        // Memory holds 2 + 1 = 3, and the file gets that plus the one voucher whose spend is still
        // held back, which makes 4.
        EXPECT_EQ(stored("voucher"), Json(4));
    }
    // The first write of the purchase's file that works lets the spend follow it.
    EXPECT_TRUE(UserFile(other).Write("item"));
    // No Preferences::Save was called since the refusal ended. The successful write alone brought
    // the file down to the 3 in memory.
    EXPECT_EQ(stored("voucher"), Json(3));

    // What it leaves to the preferences goes to the disk with the spend.
    EXPECT_TRUE(SpendProduct("voucher", 1, [&] {
        // Set without a save, so that finding it on disk below proves that SpendProduct stored it.
        Preferences::SetInt("kept", 1);
        EXPECT_TRUE(UserFile(other).Write("item"));
    }));
    EXPECT_EQ(stored("voucher"), Json(2));
    EXPECT_EQ(stored("kept"), Json(1));

    // A purchase kept in the preferences, which refuse: both wait in memory, and reach the disk in one write.
    {
        // Now the refused file is the one that holds both the voucher and the purchase, so neither
        // may show up on disk without the other.
        const StoredFile::Refusal full(Preferences::Path());
        EXPECT_FALSE(SpendProduct("voucher", 1, [&] {
            Preferences::SetInt("bought", 2);
            EXPECT_FALSE(Preferences::Save());
        }));
        EXPECT_EQ(Preferences::GetInt("voucher"), 1);
        EXPECT_EQ(stored("voucher"), Json(2));
        EXPECT_EQ(stored("bought"), Json(1));
        errors.Take();
    }
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(stored("voucher"), Json(1));
    EXPECT_EQ(stored("bought"), Json(2));
}

TEST_F(EconomyTest, AnApplierWearsThePlayersSkinOrABotsOwn) {
    const Ref<SceneObject> player = Spawn(R"({"components": {"SkinProvider": {"m_isPlayerSkin": true},
        "SkinPrefabApplier": {"m_prefabSpawnParent": "."}}})");
    // The second entry of the list names no skins. The bot must still come out with the one skin
    // that the first entry offers.
    const Ref<SceneObject> bot =
        Spawn(R"({"components": {"SkinProvider": {}, "SkinPrefabApplier": {"m_prefabSpawnParent": "."},
        "BotRandomSkin": {"m_skinToUnlock": [{"Skins": ["@items/guns/Riffle_5"]}, {}]}}})");
    RunFrames();
    // Using a skin equips it. The applier has already run for some frames, so this also tests a
    // change of skin and not just the first one.
    Gun(2)->Use(1);
    RunFrames();
    // A single child means that the new model replaced the earlier one instead of joining it.
    ASSERT_EQ(player->Children().size(), 1u);
    EXPECT_THAT(player->Child(0).Name(), testing::StartsWith(Gun(2)->Prefab->Name()));
    EXPECT_THAT(bot->Child(0).Name(), testing::StartsWith(Gun(5)->Prefab->Name()));
}

// Starts each test with the shop open and its opening animation given time to end, and offers
// short ways to the parts of the screen.
class PagedShopTest : public FrameworkTest {
protected:
    PagedShopTest() {
        Tap("OpenShop");
        RunSeconds(1.2f);
    }
    static ShopUIManager& Shop() { return The<ShopUIManager>(); }
    // Looks on the page that is current at the time of the call, so the same index means another
    // slot after a page turn.
    static ShopUIItemSlot& Slot(int index) { return *Shop().CurrentPage().GetItemSlots().at(index); }
    static Text& Price() { return *The<RandomUnlockButton>().Owner().GetComponentInChildren<Text>(); }
    static int Owned() { return The<RandomUnlockButton>().GetItemUnlockedAmount(0); }

    // Drags from a fixed point, waits for the strip to settle and returns the page. The strip must
    // rest at a whole number of page widths: page 1 lies at x = -540.
    int PageAfterDrag(Vector2 by) {
        Drag({270, 490}, by);
        RunSeconds(0.5f);
        EXPECT_NEAR(The<RectTransform>("Strip").Owner().LocalPosition().x, -540 * Shop().CurrentPageIndex,
                    0.01f);
        return Shop().CurrentPageIndex;
    }
};

TEST_F(PagedShopTest, OnlyALongSidewaysSwipeOrAnArrowTurnsThePage) {
    EXPECT_FALSE(CanTap("Previous"));
    // On the first page a swipe to the right has nowhere to go.
    EXPECT_EQ(PageAfterDrag({200, 0}), 0);
    EXPECT_EQ(PageAfterDrag({-100, 0}), 0);
    // Far enough sideways, but the finger moved twice as far vertically, so it is no page swipe.
    EXPECT_EQ(PageAfterDrag({-150, 300}), 0);
    // The threshold lies between the 100 that failed above and this 130. The same swipe on the
    // next line stays on page 1, as that is the last one.
    EXPECT_EQ(PageAfterDrag({-130, 0}), 1);
    EXPECT_EQ(PageAfterDrag({-130, 0}), 1);
    EXPECT_FALSE(CanTap("Next") || CanTap("Buy"));
    Tap("Previous");
    RunSeconds(0.5f);
    EXPECT_TRUE(CanTap("Next") && CanTap("Buy"));
}

TEST_F(PagedShopTest, ThePageStaysInTheMiddleWhenTheWindowIsResized) {
    Tap("Next");
    // The shape changes right after the tap, before the page has had time to slide, so the slide
    // must end at the new middle: 800 / 2 = 400.
    Screen::SetShape({800, 960});
    RunSeconds(0.5f);
    EXPECT_NEAR(Shop().CurrentPage().Owner().Position().x, 400, 0.01f);
}

TEST_F(PagedShopTest, AGunPageTellsHowMuchFasterItFiresByTheIntervalsThatTheGunsAreTunedTo) {
    const auto description = [](int page) {
        return Shop().UIShopPages.at(page)->Owner().FindChild("Description")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(description(1), "射速提升10%");
    const float tuned = Dosage::EpicShootFrequency;
    Dosage::EpicShootFrequency.Replace(0.05f);
    // The view is shown anew before the text is read again, so that the page can take up the
    // changed interval.
    Shop().UIView().HideAtOnce();
    Shop().UIView().ShowAtOnce();
    EXPECT_EQ(description(1), "射速提升50%");
    // The tuned value outlives this test, so it is put back for the others. The checks above are
    // EXPECTs, which do not leave the test when they fail, so this line is still reached.
    Dosage::EpicShootFrequency.Replace(tuned);
}

TEST_F(PagedShopTest, ARandomUnlockChargesOnceAndEquipsWhatItLandsOn) {
    int flashes = 0, refusals = 0;
    ShopUIItemSlot::OnFlash.Add(&Shop(), [&] { ++flashes; });
    RandomUnlockButton::OnNoMoneyEvent.Add(&Shop(), [&] { ++refusals; });
    EXPECT_EQ(Price().GetText(), "1200");
    // Red marks a price that the player cannot pay, here 1200 with an empty wallet.
    EXPECT_EQ(Price().GetColor(), Color(1, 0, 0));
    Tap("Buy");
    EXPECT_EQ(refusals, 1);

    PlayerInventory().AddMoney(Coins(), 5000);
    Tap("Buy");
    // The second tap lands while the first unlock is running and must not charge again: 5000 -
    // 1200 = 3800 is checked below.
    Tap("Buy");
    EXPECT_EQ(PageAfterDrag({-200, 0}), 0) << "locked meanwhile";
    RunSeconds(2.2f);
    EXPECT_EQ(flashes, 11);
    EXPECT_EQ(The<Text>("Amount").GetText(), "3800");
    EXPECT_EQ(Price().GetText(), "1600");
    EXPECT_NE(EquippedGun(), Gun(0));

    const Ref<SkinItem> won = EquippedGun();
    // Picks a slot that is still locked, whichever gun was won: slot 2 after Gun(1), otherwise
    // slot 1.
    const int locked = won == Gun(1) ? 2 : 1;
    Tap(Vector2(Slot(locked).Owner().Position()));
    EXPECT_EQ(EquippedGun(), won);
    Tap(Vector2(Slot(0).Owner().Position()));
    EXPECT_EQ(EquippedGun(), Gun(0));
}

TEST_F(PagedShopTest, AFreeUnlockWaitsForAPaidOneAndBothGiveAnItem) {
    for (const int number : {1, 2}) PlayerInventory().AddItem(Gun(number), 1);
    // The guns were given behind the back of the shop, so the slots are told to look again.
    for (const int index : {1, 2}) Slot(index).RefreshSlot();
    PlayerInventory().AddMoney(Coins(), 5000);
    Tap("Buy");
    // Asked for while the paid unlock still runs, so it has to wait for its turn instead of being
    // dropped or running alongside.
    The<RandomUnlockButton>().UnlockFree();
    RunSeconds(2.6f);
    // The starting gun and the two given make three, the paid unlock four. The free one follows in
    // the next 2.6 seconds.
    EXPECT_EQ(Owned(), 4);
    RunSeconds(2.6f);
    EXPECT_EQ(Owned(), 5);
    EXPECT_FALSE(Shop().LockControls);
}

TEST_F(PagedShopTest, TheAdRewardIsPaidInFullThoughItsButtonGoesAway) {
    // Twenty twentieths of it fall short in floats.
    Shop().m_shopSettings->AdReward.Amount = 2002;
    Tap("Video");
    RunSeconds(1);
    // Leaves the page while the reward is still being paid out, which takes the button off the
    // screen.
    Tap("Next");
    RunSeconds(2);
    EXPECT_EQ(Money(), 2002);
}

TEST_F(PagedShopTest, PreviewsTurnAndLockedOnesAreSilhouettes) {
    const auto picture = [](int slot) { return Slot(slot).Owner().GetComponentInChildren<RawImage>(); };
    const Ref<RenderTexture> texture = picture(0)->GetTexture().As<RenderTexture>();
    const Bitmap before = texture->Read();
    RunSeconds(0.5f);
    // Counts opaque pixels, so that an empty picture cannot pass the comparison of the two frames.
    EXPECT_GT(std::ranges::count(before.pixels, 255, &Color32::a), 2000);
    EXPECT_NE(texture->Read().pixels, before.pixels);
    // An unlocked preview is drawn without a material of its own, and a locked one gets the
    // material that makes it a silhouette.
    EXPECT_FALSE(picture(0)->material);
    EXPECT_TRUE(picture(1)->material);

    // A golden variant leads back to the gun it belongs to. A gun that is on no page gives -1.
    EXPECT_EQ(Shop().GetRealSkin(Gun(7)->m_goldenVariant), Gun(7));
    EXPECT_EQ(Shop().GetPageForItem(Gun(7)), 1);
    EXPECT_EQ(Shop().GetPageForItem(Gun(12)), -1);
}

}  // namespace
}  // namespace kavrel
