#pragma once

#include "framework/save/SaveManager.h"
#include "framework/states/NGameManager.h"
#include "monetization/desktop/DesktopSdk.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/java/InProcessJava.h"
#include "platform/java/Java.h"
#include "platform/storage/StoredFile.h"
#include "tests/support/TouchTest.h"
#include "tuning/values/DosedValueCollection.h"

namespace kavrel {

/// The real main scene, on the desktop's stand-in for the platform.
class SdkTest : public TouchTest {
protected:
    static DesktopSdkSettings& Sdk() { return World::Get<DesktopSdk>().Settings(); }

    /// Goes to the lobby of that level, counted from 1, or of the saved one. The default has no tutorial and
    /// no offer of its own.
    void Launch(std::optional<int> level = 3) {
        if (level) SetSavedLevel(*level);
        Java::StandIns()->StartRecording();
        world->Launch("MainScene");
        RunSeconds(1);
    }
    /// The arguments of each call of that method since the last time, as JSON.
    static std::vector<std::string> TakeCalls(std::string_view method) {
        std::vector<std::string> found;
        for (const Json calls = Java::StandIns()->TakeCalls(); const Json& call : calls.AsArray()) {
            if (call.At("method") == Json(method)) found.push_back(call.At("args").Dump());
        }
        return found;
    }
    void Answer(std::string object, std::string method, std::string text) {
        Java::StandIns()->Send({std::move(object), std::move(method), std::move(text)});
        RunFrames();
    }
    void WatchVideo(std::string_view button) {
        Tap(button);
        RunSeconds(Sdk().videoSeconds + 0.1f);
    }
    void PressBack() {
        InputFeed::TapKey(Key::Back);
        RunFrames(3);
    }
    /// Every file of the user folder, as a kill would leave it: it loses only what is in memory.
    using Disk = std::map<std::filesystem::path, std::string>;
    Disk TakeDisk() const {
        Disk disk;
        for (const auto& entry : std::filesystem::directory_iterator(UserFolderPath()))
            disk[entry.path().filename()] = StoredFile::Read(entry.path()).value();
        return disk;
    }
    /// Starts the game again on that disk, at the lobby of that level or of the one that the disk holds.
    void RestartOn(const Disk& disk, std::optional<int> level = std::nullopt) {
        if (world) world->Quit();
        world.reset();
        std::filesystem::remove_all(UserFolderPath());
        for (const auto& [name, bytes] : disk) StoredFile::Replace(UserFolderPath() / name, bytes);
        Restart();
        Launch(level);
    }
    /// The points that the account has spent, and those of its orders that the game has yet to confirm.
    std::pair<int, int> SpentAndOwed() const {
        const std::optional<std::string> file = StoredFile::Read(UserFolderPath() / "desktop-sdk.json");
        if (!file) return {0, 0};
        const Json account = Json::Parse(*file);
        int owed = 0;
        for (const Json& order : account.At("unconfirmed").AsArray())
            owed += Price(order.At("productId").AsString()) * std::stoi(order.At("num").AsString());
        return {static_cast<int>(account.At("spent").AsInteger()), owed};
    }
    /// What the player's stock of products is worth.
    static int Credited() {
        int worth = 0;
        for (const auto& product : Sdk().products)
            worth += product.price * ExchangeManager::GetProductAmount(product.gameProductId);
        return worth;
    }
    static int Price(std::string_view productId) {
        for (const auto& product : Sdk().products) {
            if (product.productId == productId) return product.price;
        }
        throw std::out_of_range("no such product");
    }
    template <class T>
    static void Tune(std::string_view name, T value) {
        Lanthorn::Internal::Dosage::DosedValueCollection::GetValue(name).SetArray({{0, value}});
    }
    static void SetState(NEGameState state) { The<NGameManager>().SetState(state); }
};

}  // namespace kavrel
