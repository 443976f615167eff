/*
 * Drives the shop pages by tapping buttons by name and checks the money, the equipped skins and
 * the texts that result. Open starts a game with a chosen balance and a chosen answer file for the
 * ads SDK, and must come first, since the other helpers go through the driver it creates. Each tap
 * is followed by a wait in game time, which has to outlast the animation or video that the tap
 * sets off.
 */
#include <fstream>

#include "framework/core/NGameplayCore.h"
#include "framework/save/SaveManager.h"
#include "meta/shops/ShopPageHandler.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/ui/Text.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

/// The real game, in the lobby of its third level, used by touch.
class ShopScreensTest : public testing::Test {
protected:
    // Opening again replaces the running game. The money is set before the tap, so the shop
    // already opens with the balance under test.
    void Open(std::string_view lobbyButton, float money, std::string_view sdk = "{}") {
        DriverOptions options{.level = 3, .quality = "high"};
        options.game.sdkFile = m_folder.Path() / "sdk.json";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the driver starts.
        std::ofstream(options.game.sdkFile) << sdk;
        driver.emplace(options);
        driver->Run("lobby");
        PlayerInventory().SetMoney(Coin(), money);
        Tap(lobbyButton);
    }

    void Tap(std::string_view button, float seconds = 1.2f) {
        driver->Run(fmt::format("tap {}", button));
        driver->Wait(seconds);
    }
    void WatchVideo(std::string_view button) { Tap(button, 4.5f); }
    // Asks the driver for its list of buttons, so a button left out of that list counts as out of
    // reach even if it exists in the scene.
    bool CanReach(std::string_view button) {
        return std::ranges::count(driver->Run("buttons")->AsArray(), Json(button)) > 0;
    }

    static Ref<GCurrency> Coin() { return Assets::Load<GCurrency>("items/Coin"); }
    static Ref<SkinItem> Equipped(SkinCategory category) {
        return MainSaveData().EquippedSkin.GetCurrentSkin(category);
    }
    // Searches only below the named view, because the same kind of text can occur in several
    // views. The first match wins, and no match gives an empty string.
    static std::string TextOf(std::string_view view, std::string_view name) {
        for (const Ref<Text> text : SceneObject::Find(view)->GetComponentsInChildren<Text>()) {
            if (text->Name() == name) return text->GetText();
        }
        return {};
    }

    ErrorWatch errors;
    std::optional<Driver> driver;

private:
    TemporaryFolder m_folder;
};

TEST_F(ShopScreensTest, EachShopSellsAndEquipsUntilItsPageIsSoldOut) {
    Open("Guns", 18500);
    for (const auto& [tab, category] : {std::pair{"ColorsTab", SkinCategory::PAWN_SKIN},
                                        {"HelicoptersTab", SkinCategory::HELICO},
                                        {"ReticlesTab", SkinCategory::RETICLE}}) {
        Tap(tab);
        // Two purchases empty a page. Each must also equip what it bought, or the equipped skin
        // would stay as it was.
        for (int bought = 0; bought < 2; ++bought) {
            const Ref<SkinItem> before = Equipped(category);
            Tap("Buy", 3);
            EXPECT_NE(Equipped(category), before) << tab;
        }
        EXPECT_FALSE(CanReach("Buy") || CanReach("Voucher")) << tab;
    }
    // Six purchases, two on each of three tabs, have taken 18000 of the 18500.
    EXPECT_EQ(PlayerInventory().GetMoney(Coin()), 500);
    EXPECT_TRUE(ShopPageHandler::IsShowing);
    Tap("Close");
    EXPECT_FALSE(ShopPageHandler::IsShowing);
}

TEST_F(ShopScreensTest, ALegendaryGunTurnsGoldenAfterThreeVideos) {
    Open("Guns", 12000);
    EXPECT_FALSE(CanReach("WatchForGold"));
    Tap("Legendary");
    Tap("Buy", 7);
    const Ref<SkinItem> gun = Equipped(SkinCategory::GUN);
    EXPECT_EQ(gun->ItemRarity, GItemRarity::LEGENDARY);
    // Two of the three videos are watched in the dialog that follows the purchase. The count must
    // carry over to the shop page, where the third one completes it and equips the golden variant.
    WatchVideo("GetGold");
    WatchVideo("GetGold");
    EXPECT_EQ(TextOf("GoldGun", "Count"), "2 / 3");
    Tap("NoThanks");
    EXPECT_EQ(TextOf("GunShop", "GoldCount"), "2 / 3");
    EXPECT_EQ(Equipped(SkinCategory::GUN), gun);

    WatchVideo("WatchForGold");
    EXPECT_EQ(Equipped(SkinCategory::GUN), gun->m_goldenVariant);
    Tap("SwitchGold");
    EXPECT_EQ(Equipped(SkinCategory::GUN), gun);
}

TEST_F(ShopScreensTest, WithoutCoinsThereIsATipAVideoAndAVoucher) {
    Open("Guns", 1);
    Tap("Buy", 0.5f);
    EXPECT_EQ(TextOf("Shops", "Tip"), "钞票不足！");
    WatchVideo("FreeCoins");
    // The one coin from the start plus 2000 for the video.
    EXPECT_EQ(PlayerInventory().GetMoney(Coin()), 2001);

    const Ref<SkinItem> before = Equipped(SkinCategory::RETICLE);
    ExchangeManager::SetProductAmount(ExchangeManager::instance->product_common_skin.gameProductId, 1);
    Tap("ReticlesTab");
    Tap("Voucher", 3);
    EXPECT_NE(Equipped(SkinCategory::RETICLE), before);
}

TEST_F(ShopScreensTest, AnEarnedSkinIsClaimedOnlyByAVideoThatPays) {
    for (const auto& [sdk, claimed] : {std::pair{"{}", true}, {R"({"rewardGranted": false})", false}}) {
        // Ends the earlier game before Open overwrites its sdk file. Without this, emplace would
        // destroy it only after the writing.
        driver.reset();
        Open("Guns", 1, sdk);
        const Ref<SkinItem> skin = Assets::Load<SkinItem>("items/pawns/Pawn_0_0");
        PlayerInventory().AddItem(skin, 1);
        MainSaveData().LevelIndexAtV1_9 = 10;
        Tap("SkinsTab");
        EXPECT_EQ(TextOf("SkinShop", "Level"), "Level 24");
        driver->Run("tap 122 340");
        driver->Wait(7);
        // One unit was added above, so a paid claim makes it two and an unpaid one leaves it at
        // one.
        EXPECT_EQ(PlayerInventory().GetItemQuantity(skin), claimed ? 2 : 1);
        EXPECT_EQ(Equipped(SkinCategory::PAWN_SKIN) == skin, claimed);
    }
}

}  // namespace
}  // namespace kavrel
