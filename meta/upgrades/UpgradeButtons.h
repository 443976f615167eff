/*
 * Declares a common base for upgrade buttons and three concrete ones. The base owns the widgets,
 * the payment and the video offer, and reaches the particular upgrade only through its pure
 * virtual methods, so a new kind of button needs just those.
 */
#pragma once

#include "platform/scene/Component.h"

namespace kavrel {

class Image;
class ParticleSystem;
class PunchScale;
class Sprite;
class Text;
class UiView;
class UpgradeManager;

/// A lobby button that sells an upgrade: for coins or, to a player who lacks them, for a video.
class UpgradeButtonAbstract : public Component {
public:
    static void Describe(Type<UpgradeButtonAbstract>& type);

    /// While set, a press costs nothing.
    bool isFree = false;

    // While true, presses do nothing, not even free ones.
    virtual bool MaxLevelReached() const = 0;
    virtual int GetCurrentLevel() const = 0;
    // Raises the level without any check or charge; the callers in the base class test the maximum
    // first.
    virtual void Upgrade() = 0;
    // The cost of the next level, in coins. It changes with each upgrade.
    virtual int GetPrice() const = 0;
    // Has to differ between the kinds of button.
    virtual int GetUpgradeIndex() const = 0;

    void OnClick();
    // Skips the payment but still respects the maximum level.
    void OnClickFree();
    // Having exactly the price is enough.
    bool CanBuyUpgrade(float money) const { return money >= static_cast<float>(GetPrice()); }
    void RefreshText();

    const std::string& RewardedAdName() const { return m_rewardedAdName; }
    void TriggerRewardedVideo();
    void OnRewardedAd(bool success);
    void OnRewardedAdAvailabilityChanged(bool available);

protected:
    static UpgradeManager& Manager();

private:
    // In real seconds.
    static constexpr float kSecondsBetweenAsks = 3;

    void Start() override;
    void Update() override;
    void ShowMaximum();
    void ShowVideoOffer();
    void ShowPrice(bool affordable);

    Ref<UiView> m_uiView;
    Ref<Text> m_levelText;
    Ref<Text> m_priceText;
    Ref<SceneObject> m_arrow;
    Ref<Image> m_priceIcon;
    std::string m_rewardedAdName;
    Ref<ParticleSystem> m_rvAvailableFX;
    Ref<Sprite> m_freeRVSprite;
    Ref<Image> m_foregroundImage;
    Ref<PunchScale> m_punchScale;

    // The foreground's sprite as it was at the start, put back when a video offer ends.
    Ref<Sprite> m_originalSprite;
    bool m_isAdAvailable = false;
    // Whether a press plays a video, as decided by the last RefreshText.
    bool isRV = false;
    float timer = kSecondsBetweenAsks;
    /// The video offer has been reported for this showing of the view.
    bool isCheckShowWhenRVReady = false;
    // The view's state in the previous Update, kept to notice when it opens.
    bool isViewShowing = false;
};

/// More offline income.
class TimeUpgradeButton final : public UpgradeButtonAbstract {
public:
    bool MaxLevelReached() const override;
    int GetCurrentLevel() const override;
    void Upgrade() override;
    int GetPrice() const override;
    int GetUpgradeIndex() const override { return 0; }
};

class CitizenUpgradeButton final : public UpgradeButtonAbstract {
public:
    bool MaxLevelReached() const override;
    int GetCurrentLevel() const override;
    void Upgrade() override;
    int GetPrice() const override;
    int GetUpgradeIndex() const override { return 1; }
};

/// Hidden unless the tuning asks for it.
class WeaponUpgradeButton final : public UpgradeButtonAbstract {
public:
    bool MaxLevelReached() const override;
    int GetCurrentLevel() const override;
    void Upgrade() override;
    int GetPrice() const override;
    int GetUpgradeIndex() const override { return 2; }

private:
    void Wake() override;
};

}  // namespace kavrel
