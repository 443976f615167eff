#pragma once

#include <map>

#include "platform/assets/Asset.h"
#include "platform/java/JavaObject.h"
#include "platform/scene/World.h"
#include "platform/storage/UserFile.h"

namespace kavrel {

class StandIn;

/// What the desktop's stand-in for the platform answers.
class DesktopSdkSettings final : public Asset {
public:
    static void Describe(Type<DesktopSdkSettings>& type);

    struct Product {
        static void Describe(Type<Product>& type);

        std::string productId;
        std::string gameProductId;
        std::string productName;
        std::string productIcon;
        int price = 0;
    };

    std::string channel;
    std::string projectId;
    std::map<std::string, std::string> parameters;
    bool adsReady = true;
    bool rewardGranted = true;
    bool supportsExit = false;

    /// Positions that are not rewarded videos, and show nothing.
    std::vector<std::string> unseenPositions;
    float videoSeconds = 1;
    /// What a new player has to spend.
    int points = 0;
    std::vector<Product> products;
};

/// Plays the platform's SDK on a desktop, behind the Java bridge. It answers a frame later, shows plainly
/// labelled pages of its own, and never touches the network.
class DesktopSdk final : public System {
public:
    /// `overrides`, unless empty, is a JSON file with some of the settings' fields.
    explicit DesktopSdk(const std::filesystem::path& overrides);

    DesktopSdkSettings& Settings() const { return *m_settings; }
    /// Spends points on an order and tells the game of it. False when there are too few.
    bool Buy(const DesktopSdkSettings::Product& product, int count);

private:
    struct Order {
        static void Describe(Type<Order>& type);

        std::string productId;
        std::string outOrderId;
        std::string num;
        std::string state = "0";
    };
    /// Kept in the user folder, as a server would keep it.
    struct Account {
        static void Describe(Type<Account>& type);

        int spent = 0;
        int ordersPlaced = 0;
        /// Drawn when the account starts, so that a new account never gives an id that an old one gave.
        std::string series;
        std::vector<Order> unconfirmed;
    };

    void ApplyOverrides(const std::filesystem::path& file);
    void DefineAds(StandIn& bridge);
    void DefineFacts(StandIn& bridge);
    void DefinePages(StandIn& bridge);
    void DefinePoints(StandIn& bridge);

    void PlayVideo(const std::string& position);
    void OpenPicker(const std::string& request);
    void AddPickerRow(SceneObject& page, const DesktopSdkSettings::Product& product, int count);
    /// The order asked for, and the others still to confirm as lost ones, but for those placed in this run,
    /// whose own answers may be on their way. Asked for lost orders alone (`outOrderId` none), it lists every
    /// one: a crediting that could not be stored asks so for the order of this run that it left waiting.
    std::string DescribeOrders(std::optional<std::string_view> outOrderId) const;
    bool Confirm(const std::string& orders);
    /// What is left to spend; below zero when the settings give fewer points than were spent.
    int64_t Balance() const { return int64_t{m_settings->points} - m_account.spent; }
    bool CanAfford(int64_t cost) const { return cost >= 0 && cost <= Balance(); }
    /// True once the account is on disk.
    bool SaveAccount() const;

    Ref<DesktopSdkSettings> m_settings;
    UserFile m_accountFile;
    Account m_account;
    /// Unconfirmed orders from before this run are the lost ones.
    std::vector<std::string> m_ordersOfThisRun;
};

}  // namespace kavrel
