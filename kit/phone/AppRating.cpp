/*
 * Counts the occasions for asking the player for a review, and runs the store's flow when a
 * threshold is reached. OnSetup makes the bridge, without which TryRateNative refuses. The bridge
 * works in two steps, preparing a ticket and then launching the prompt with it, and leaves its
 * result in `response` for AppRating::DoNativeRating to translate. Two preferences outlast the
 * process: whether the player is done with rating, and when the game was last paused.
 */
#include "kit/phone/AppRating.h"

#include "kit/data/KitSettings.h"
#include "platform/phone/Device.h"
#include "platform/phone/StoreReview.h"
#include "platform/scene/Time.h"
#include "platform/storage/UserFolder.h"
#include "tuning/Dosage.h"

namespace kavrel::Lanthorn {
namespace {

// Absent before the first run, then 0, and 1 once no prompt should show again.
constexpr const char* kPerformedKey = "rating_performed";
constexpr const char* kSessionKey = "rating_session";
constexpr float kSecondsAwayForNewSession = 600;

void StorePerformed(bool performed) {
    Preferences::SetInt(kPerformedKey, performed);
    Preferences::Save();
}

// Keeps a reference, so the operation must outlive the wait. The callers hold theirs in a local of
// the waiting routine.
Wait Completion(const ReviewOperation& operation) {
    return Wait::Until([&operation] { return operation.isDone; });
}

class AppRatingAndroidBridge final : public IAppRatingBridge {
public:
    AppRatingAndroidBridge()
        : IAppRatingBridge(fmt::format("https://{}/store/apps/details?id={}",
                                       Internal::Settings::AppRatingSettings::Get()->storeHost,
                                       Device::kApplicationId)) {}

private:
    Routine DoPrepareNativeRating() override {
        const auto request = StoreReview::Request();
        co_await Completion(*request);
        if (request->error == ReviewError::NoError) {
            playReviewInfo = request->ticket;
        } else {
            Log::Error("[RATING] Could not prepare Play Store rating popup, got instead error : {0}",
                       EnumName(request->error));
        }
    }

    Routine DoNativeRating() override {
        // Set first, so that a missing ticket and a failed launch both report it. Only a launch
        // without error replaces it.
        response = UserRatingResponse::PopupShowFailed;
        if (!playReviewInfo) co_return;
        const auto launch = StoreReview::Launch(*playReviewInfo);
        co_await Completion(*launch);
        // A ticket serves one launch, whether or not it succeeds. TriggerNativeRating clears
        // `isPrepared` to match.
        playReviewInfo.reset();
        if (launch->error == ReviewError::NoError) {
            // The store does not tell whether the player rated.
            response = UserRatingResponse::Unknown;
        } else {
            Log::Error("[RATING] Could not show Play Store rating popup, got instead error : {0}",
                       EnumName(launch->error));
        }
    }

    std::optional<ReviewTicket> playReviewInfo;
};

}  // namespace

Routine IAppRatingBridge::PrepareNativeRating() {
    co_await DoPrepareNativeRating();
    isPrepared = true;
}

Routine IAppRatingBridge::TriggerNativeRating() {
    co_await DoNativeRating();
    isPrepared = false;
}

void IAppRatingBridge::TriggerStoreLink() const { Device::OpenLink(storeLink); }

void AppRating::OnSetup() {
    bridge = std::make_unique<AppRatingAndroidBridge>();
    // Storing the key at once makes the next launch an ordinary one, while `firstSession` stays
    // true until this run ends.
    firstSession = !Preferences::Has(kPerformedKey);
    if (firstSession) StorePerformed(false);
    ResetSession();
}

void AppRating::ResetSession() {
    trigger = 0;
    firstOfSession = true;
}

void AppRating::OnApplicationPause(bool paused) {
    const auto now = static_cast<float>((Calendar::Now() - DateTime(1994, 8, 14)).TotalSeconds());
    // Without a stored time the default is `now`, so the time away is 0 and the session goes on.
    if (paused) {
        Preferences::SetFloat(kSessionKey, now);
        Preferences::Save();
    } else if (now - Preferences::GetFloat(kSessionKey, now) > kSecondsAwayForNewSession) {
        ResetSession();
    }
}

// The first prompt of a session has its own delay, which differs in the first run. Later prompts
// share another, until ResetSession.
int AppRating::Threshold() const {
    if (!firstOfSession) return Dosage::RATING_NEXT_LEVEL_DELAY;
    return firstSession ? Dosage::RATING_LAUNCH_FIRST_LEVEL_DELAY : Dosage::RATING_SESSION_FIRST_LEVEL_DELAY;
}

void AppRating::TryRateNative(OnNativeRatingResponse callback) {
    if (!bridge || Preferences::GetInt(kPerformedKey) == 1)
        return callback(NativeRatingResponse::ShowConditionNotMet);
    // With a threshold of 3, the first occasion only counts, the second also prepares a ticket,
    // and the third shows the prompt and starts the count over. With a threshold of 1 nothing is
    // prepared ahead, and DoNativeRating does it.
    if (++trigger >= Threshold()) {
        firstOfSession = false;
        trigger = 0;
        StartRoutine(DoNativeRating(std::move(callback)));
        return;
    }
    // The ticket is fetched one occasion ahead, so that the prompt need not wait for it.
    if (trigger == Threshold() - 1 && !bridge->isPrepared) StartRoutine(bridge->PrepareNativeRating());
    callback(NativeRatingResponse::ShowConditionNotMet);
}

void AppRating::RateOnStorePage() {
    if (bridge) bridge->TriggerStoreLink();
    StorePerformed(true);
}

Routine AppRating::DoNativeRating(OnNativeRatingResponse callback) {
    if (!bridge->isPrepared) co_await bridge->PrepareNativeRating();
    co_await bridge->TriggerNativeRating();
    if (bridge->response == UserRatingResponse::UserRated) StorePerformed(true);
    // Everything but a failed popup counts as shown, including the Unknown that Android gives on
    // success.
    const bool failed = bridge->response == UserRatingResponse::PopupShowFailed;
    callback(failed ? NativeRatingResponse::NativeRatingFailedToShow
                    : NativeRatingResponse::NativeRatingShowSucceeded);
}

}  // namespace kavrel::Lanthorn
