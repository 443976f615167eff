#pragma once

#include "kit/core/Singleton.h"

namespace kavrel::Lanthorn {

enum class NativeRatingResponse { ShowConditionNotMet, NativeRatingFailedToShow, NativeRatingShowSucceeded };
enum class UserRatingResponse { PopupShowFailed, UserRated, UserPostponed, Unknown };

using OnNativeRatingResponse = Delegate<NativeRatingResponse>;

/// One store's review flow.
class IAppRatingBridge {
public:
    explicit IAppRatingBridge(std::string link) : storeLink(std::move(link)) {}
    virtual ~IAppRatingBridge() = default;

    UserRatingResponse response = UserRatingResponse::Unknown;
    /// True after a preparation, even one that failed.
    bool isPrepared = false;

    Routine PrepareNativeRating();
    Routine TriggerNativeRating();
    void TriggerStoreLink() const;

private:
    virtual Routine DoPrepareNativeRating() = 0;
    virtual Routine DoNativeRating() = 0;

    std::string storeLink;
};

/// Decides when to ask the player for a review.
class AppRating final : public Prime<AppRating> {
public:
    /// Counts one occasion, and shows the store's prompt when enough have passed. The answer always comes: at
    /// once, or when the prompt is over.
    void TryRateNative(OnNativeRatingResponse callback);
    /// Opens the game's store page, after which the prompt never shows again.
    void RateOnStorePage();
    void ResetSession();

private:
    void OnSetup() override;
    void OnApplicationPause(bool paused) override;
    int Threshold() const;
    Routine DoNativeRating(OnNativeRatingResponse callback);

    /// The whole first run of the application.
    bool firstSession = false;
    bool firstOfSession = true;
    int trigger = 0;
    std::unique_ptr<IAppRatingBridge> bridge;
};

}  // namespace kavrel::Lanthorn
