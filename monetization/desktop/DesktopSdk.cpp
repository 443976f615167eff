/*
 * Answers the game's calls to the Java bridge on a desktop. The constructor loads the settings,
 * lays any overrides over them, loads the saved account and then defines the bridge's methods.
 * Plain facts are returned directly, while videos and orders report back by a message to ADManager
 * or CoreManager. A purchase puts an unconfirmed order into the account, where it stays across
 * runs until updateOrderState confirms it. Purchases and confirmations are undone when the account
 * cannot be written.
 */
#include "monetization/desktop/DesktopSdk.h"

#include <random>

#include "framework/text/I18n.h"
#include "monetization/sdk/AndroidBridge.h"
#include "monetization/sdk/CoreManager.h"
#include "platform/assets/Assets.h"
#include "platform/base/Text.h"
#include "platform/java/InProcessJava.h"
#include "platform/java/Java.h"
#include "platform/phone/Haptics.h"
#include "platform/storage/StoredFile.h"
#include "platform/storage/UserFile.h"
#include "platform/storage/UserFolder.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kavrel {

namespace {

using Omni::CallBackType;

constexpr float kPickerRowPitch = 82;

std::filesystem::path AccountPath() { return UserFolder::Path() / "desktop-sdk.json"; }

/// A Java method made of a function of its first argument, a text, or of nothing.
template <class F>
StandIn::Function Answering(F function) {
    return [function](const JavaArguments& arguments) -> JavaValue {
        const auto call = [&] {
            // A function without parameters ignores whatever arguments come with the call. The
            // other kind needs a first argument, as at throws without one.
            if constexpr (std::is_invocable_v<F>) {
                return function();
            } else {
                return function(arguments.at(0).As<std::string>());
            }
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            return call(), JavaValue();
        } else {
            return call();
        }
    };
}

void TellCore(std::string method, std::string text) {
    Java::StandIns()->Send({"CoreManager", std::move(method), std::move(text)});
}

void TellPoints(CallBackType kind, const std::string& info) {
    // The number of the kind comes first, so the receiver can tell apart the answers that share
    // this one callback.
    TellCore("GetIntegralDataCallBack", fmt::format("{}#{}", static_cast<int>(kind), info));
}

template <class T>
T& Part(SceneObject& page, std::string_view name) {
    // Inactive parts count too, and the first match wins. A template without the part throws,
    // which lets callers use the result unchecked.
    for (const Ref<T> part : page.GetComponentsInChildren<T>(Inactive::Include)) {
        if (part->Name() == name) return *part;
    }
    throw DataError(fmt::format("{} has no {}", page.Path(), name));
}

SceneObject& Open(std::string_view name, Ref<SceneObject> parent = {}) {
    SceneObject& page = *Instantiate(Assets::Load<SceneObject>(fmt::format("templates/desktop/{}", name)),
                                     {.parent = parent});
    page.SetName(std::string(name));
    return page;
}

/// There is one dialog of each kind at most.
SceneObject& OpenDialog(std::string_view name) {
    Destroy(SceneObject::Find(name));
    SceneObject& page = Open(name);
    // The page is captured by reference, which holds because the button belongs to it and goes
    // with it.
    Part<Button>(page, "Close").onClick.Add([&page] { Destroy(page); });
    return page;
}

void OpenPage(std::string_view title) { Part<Text>(OpenDialog("SdkPage"), "Title").SetText(title); }

}  // namespace

void DesktopSdkSettings::Product::Describe(Type<Product>& type) {
    type.Field("productId", &Product::productId)
        .Field("price", &Product::price)
        .Field("productName", &Product::productName)
        .Field("productIcon", &Product::productIcon)
        .Field("gameProductId", &Product::gameProductId);
}

void DesktopSdkSettings::Describe(Type<DesktopSdkSettings>& type) {
    type.Field("channel", &DesktopSdkSettings::channel)
        .Field("projectId", &DesktopSdkSettings::projectId)
        .Field("parameters", &DesktopSdkSettings::parameters)
        .Field("adsReady", &DesktopSdkSettings::adsReady)
        .Field("rewardGranted", &DesktopSdkSettings::rewardGranted)
        .Field("supportsExit", &DesktopSdkSettings::supportsExit)
        .Field("unseenPositions", &DesktopSdkSettings::unseenPositions)
        .Field("videoSeconds", &DesktopSdkSettings::videoSeconds)
        .Field("points", &DesktopSdkSettings::points)
        .Field("products", &DesktopSdkSettings::products);
}

void DesktopSdk::Order::Describe(Type<Order>& type) {
    type.Field("productId", &Order::productId)
        .Field("outOrderId", &Order::outOrderId)
        .Field("num", &Order::num)
        .Field("state", &Order::state);
}

// These names are also the keys of the saved account, so a renamed field would no longer find its
// old value.
void DesktopSdk::Account::Describe(Type<Account>& type) {
    type.Field("spent", &Account::spent)
        .Field("ordersPlaced", &Account::ordersPlaced)
        .Field("series", &Account::series)
        .Field("unconfirmed", &Account::unconfirmed);
}

DesktopSdk::DesktopSdk(const std::filesystem::path& overrides)
    : m_settings(Assets::Load<DesktopSdkSettings>("settings/DesktopSdkSettings")),
      m_accountFile(AccountPath()) {
    if (!overrides.empty()) Within(overrides.string(), [&] { ApplyOverrides(overrides); });
    m_account =
        m_accountFile.Load([](const std::string& text) { return FromJson<Account>(Json::Parse(text)); })
            .value_or(Account());
    // Points are never spent below nothing, and an order's number only grows.
    if (m_account.spent < 0 || m_account.ordersPlaced < 0) {
        Log::Warning("{} holds a negative count, read as 0", AccountPath().string());
        m_account.spent = std::max(m_account.spent, 0);
        m_account.ordersPlaced = std::max(m_account.ordersPlaced, 0);
    }
    // From the machine rather than the game's random stream, which a new run repeats.
    if (m_account.series.empty()) {
        std::random_device entropy;
        // Goes into each order's id. An account that starts afresh numbers its orders anew, and
        // the new series keeps their ids apart from the old ones. It reaches the file with the
        // first purchase that is saved.
        m_account.series = fmt::format("{:08x}{:08x}", entropy(), entropy());
    }

    // The methods defined below hold a pointer to this object, so it must outlive the calls to the
    // bridge.
    StandIn& bridge = Java::StandIns()->Class(Omni::AndroidBridge::kClass);
    DefineAds(bridge);
    DefineFacts(bridge);
    DefinePages(bridge);
    DefinePoints(bridge);
}

void DesktopSdk::ApplyOverrides(const std::filesystem::path& file) {
    const std::optional<std::string> text = StoredFile::Read(file);
    if (!text) throw DataError("there is no such file");
    // Kept aside because the file's parameters may replace the whole map. The merge then adds the
    // keys that the file does not name: with defaults a=1 and b=2, a file with b=3 ends as a=1 and
    // b=3.
    auto defaults = m_settings->parameters;
    ReadFields(Json::Parse(*text), *m_settings);
    m_settings->parameters.merge(defaults);
}

void DesktopSdk::DefineAds(StandIn& bridge) {
    bridge.Method("isAdReady", Answering([this] { return m_settings->adsReady; }))
        .Method("isAdBeOpenInLevel", Answering([] { return true; }))
        .Method("openAd", Answering([this](const std::string& position) { PlayVideo(position); }))
        .Method("openYsAd")
        .Method("closeAd");
}

void DesktopSdk::DefineFacts(StandIn& bridge) {
    const auto parameter = [this](const std::string& key) {
        // The key is looked for first, since at throws for one that is not there.
        return m_settings->parameters.contains(key) ? m_settings->parameters.at(key) : "";
    };
    bridge.Method("getChannel", Answering([this] { return m_settings->channel; }))
        .Method("getPrjid", Answering([this] { return m_settings->projectId; }))
        .Method("getAppid", Answering([] { return "desktop"; }))
        .Method("getLsn", Answering([] { return "00000001"; }))
        .Method("getBuyUserId", Answering([] { return "default"; }))
        .Method("isSupportExit", Answering([this] { return m_settings->supportsExit; }))
        .Method("initGameConfig", Answering([] { TellCore("GetGameConfigCallBack", "0"); }))
        .Method("getConfigValue", Answering(parameter))
        .Method("shockPhone", Answering([] { Vibrator::Vibrate(0.1f, 1); }));
    for (const char* statistic : {"TJCustomEvent", "startLevel", "finishLevel", "failLevel"})
        bridge.Method(statistic);
}

void DesktopSdk::DefinePages(StandIn& bridge) {
    // The title is looked up when the page opens, not here, so it follows the language of that
    // moment.
    const auto page = [](const char* key) { return Answering([key] { OpenPage(I18n::GetString(key)); }); };
    bridge.Method("openPrivacyPolicy", page("sdk_privacy"))
        .Method("openUserAgreementByWeb", page("sdk_agreement"))
        .Method("openFeedback", page("sdk_feedback"))
        .Method("openMoreGame", page("sdk_more_games"))
        .Method("applicationExit", Answering(Application::Quit))
        .Method("openExitGame", Answering([] {
                    Part<Button>(OpenDialog("SdkExit"), "Exit").onClick.Add(&Application::Quit);
                }))
        .Method("openActivityWeb", [](const JavaArguments& arguments) {
            // The title is the second argument, which Answering does not pass on, so this method
            // is written out in full.
            OpenPage(arguments.at(1).As<std::string>());
            return JavaValue();
        });
}

// The data methods return nothing themselves; their answers go out through TellPoints, each under
// its own CallBackType. A picker answers later, when Buy succeeds.
void DesktopSdk::DefinePoints(StandIn& bridge) {
    bridge
        .Method("getProdouctData", Answering([this] {
                    TellPoints(CallBackType::ProductData, ToJson(m_settings->products).Dump());
                }))
        .Method("getOrderData", Answering([this](const std::string& id) {
                    TellPoints(CallBackType::OrderData, DescribeOrders(id));
                }))
        .Method("getLostOrderData",
                Answering([this] { TellPoints(CallBackType::LostOrderData, DescribeOrders(std::nullopt)); }))
        .Method("updateOrderState", Answering([this](const std::string& orders) {
                    TellPoints(CallBackType::UpdateOrderState, Confirm(orders) ? "1" : "0");
                }))
        .Method("openNewIntegralActivity",
                Answering([this](const std::string& request) { OpenPicker(request); }));
}

void DesktopSdk::PlayVideo(const std::string& position) {
    // Such a position opens nothing and sends no callback, so whoever asked hears nothing more.
    if (std::ranges::count(m_settings->unseenPositions, position)) return;
    SceneObject& video = Open("SdkVideo");
    // A change of scene during the video must not destroy it, or its callback would be lost.
    video.MakePersistent();
    const Ref<Image> bar = Part<Image>(video, "Fill");
    // Runs on real time, so the video ends even while the game's time stands still.
    Tween::Value(
        bar, [] { return 0.0f; }, [bar](float amount) { bar->SetFillAmount(amount); }, 1.0f,
        m_settings->videoSeconds)
        .SetEase(Ease::Linear)
        .SetRealTime()
        .OnComplete([this, &video, position] {
            Java::StandIns()->Send(
                {"ADManager", "VideoCallBack",
                 fmt::format("{}#{}#0#0#desktop#video#0", position, m_settings->rewardGranted)});
            Destroy(video);
        });
}

void DesktopSdk::OpenPicker(const std::string& request) {
    const Json wanted = Json::Parse(request);
    SceneObject& page = OpenDialog("SdkPicker");
    Part<Text>(page, "Balance").SetText(I18n::GetString("sdk_points", Balance()));
    // Goes through the products rather than the request, so the rows keep the settings' order and
    // an unknown id adds none. An empty request offers one of each product, and an amount that is
    // not a number counts as 1.
    for (const DesktopSdkSettings::Product& product : m_settings->products) {
        if (wanted.AsArray().empty()) AddPickerRow(page, product, 1);
        for (const Json& order : wanted.AsArray()) {
            if (order.At("id") == Json(product.productId))
                AddPickerRow(page, product, ParseNumber<int>(order.At("buy").AsString()).value_or(1));
        }
    }
}

void DesktopSdk::AddPickerRow(SceneObject& page, const DesktopSdkSettings::Product& product, int count) {
    SceneObject& row = Open("SdkProduct", Part<RectTransform>(page, "Products").Owner());
    Part<Text>(row, "Name").SetText(I18n::GetString(product.productName));
    Part<Image>(row, "Picture").SetSprite(Assets::Load<Sprite>(product.productIcon));
    // Widened to 64 bits before the multiplication, as price times count may be more than an int
    // holds.
    Part<Text>(row, "Label").SetText(std::to_string(int64_t{product.price} * count));

    RectTransform& panel = Part<RectTransform>(page, "Panel");
    // The panel grows by one pitch for each row: three rows make it 246 higher.
    panel.SetSize(panel.Size() + Vector2(0, kPickerRowPitch));

    Button& buy = Part<Button>(row, "Buy");
    buy.Owner().SetName("Buy_" + product.gameProductId);
    buy.interactable = CanAfford(int64_t{product.price} * count);
    // The product is copied, so the button does not depend on the settings' list staying in place.
    // The page stays open when the purchase fails.
    buy.onClick.Add([this, &page, product, count] {
        if (Buy(product, count)) Destroy(page);
    });
}

bool DesktopSdk::Buy(const DesktopSdkSettings::Product& product, int count) {
    const int64_t cost = int64_t{product.price} * count;
    if (!CanAfford(cost)) return false;
    // Kept whole, so that a failed save takes back the points, the number and the order together.
    const Account before = m_account;
    // Runs from 1 to the largest int and then starts again without overflowing: 0 gives 1, 5 gives
    // 6, and the maximum gives 0 + 1.
    m_account.ordersPlaced = m_account.ordersPlaced % std::numeric_limits<int>::max() + 1;
    const std::string id = fmt::format("desktop-{}-{}", m_account.series, m_account.ordersPlaced);
    // No more than the balance, so the sum is at most the settings' points.
    m_account.spent += static_cast<int>(cost);
    m_account.unconfirmed.push_back({product.productId, id, std::to_string(count)});
    // As a server would, it takes no order that it could not keep.
    if (!SaveAccount()) {
        m_account = before;
        return false;
    }
    // Noted before the game hears of the order, so that a question about another order does not
    // list this one as lost.
    m_ordersOfThisRun.push_back(id);
    TellCore("IntegralOutOrderIdCallBack", id);
    return true;
}

// With an id, the matching order goes into orderList and others from earlier runs into
// lostOrderList; this run's others are left out. Without one, every unconfirmed order counts as
// lost. Say A is from an earlier run and B from this one: asking for B gives B in orderList and A
// as lost, and asking without an id gives both as lost.
std::string DesktopSdk::DescribeOrders(std::optional<std::string_view> outOrderId) const {
    Json::Array asked, lost;
    for (const Order& order : m_account.unconfirmed) {
        if (order.outOrderId == outOrderId) {
            asked.push_back(ToJson(order));
        } else if (!outOrderId || !std::ranges::count(m_ordersOfThisRun, order.outOrderId)) {
            lost.push_back(ToJson(order));
        }
    }
    return Json(Json::Object{{"code", "200"}, {"msg", "ok"}, {"lostOrderList", lost}, {"orderList", asked}})
        .Dump();
}

bool DesktopSdk::Confirm(const std::string& orders) {
    const std::vector<Order> before = m_account.unconfirmed;
    const size_t confirmed = std::erase_if(m_account.unconfirmed, [&](const Order& order) {
        // The id is searched for together with its JSON quotes, so the order numbered 1 is not
        // found in a text that names number 12 of the same series.
        return orders.find(Json(order.outOrderId).Dump()) != orders.npos;
    });
    // When nothing matched, there is nothing to write and the answer is false. If the write fails,
    // the orders are put back, so the game can confirm them again later.
    if (confirmed == 0 || SaveAccount()) return confirmed > 0;
    m_account.unconfirmed = before;
    return false;
}

bool DesktopSdk::SaveAccount() const { return m_accountFile.Write(ToJson(m_account).Dump()); }

}  // namespace kavrel
