#pragma once

#include "monetization/offers/ItemPreview.h"

namespace kavrel {
class Text;
class UiView;
}  // namespace kavrel

namespace kavrel {

class GaugeUI;
class RewardedAdButton;

/// After a defeat: skips the level, or retries a boss or bonus level, or retries with the special bullet.
class SkipLevelCallback final : public Component {
public:
    static void Describe(Type<SkipLevelCallback>& type);

    /// Acts once for each showing of its view. For a video, a retry holds only in memory, as a video's power
    /// does.
    void OnSkipLevelClicked() { Skip(false); }
    /// The same, paid with a stored skip: what it buys is stored before the skip is spent.
    void OnSkipLevelPaid() { Skip(true); }

private:
    void Wake() override;
    void OnShow();
    void Skip(bool paid);

    Ref<UiView> m_uiView;
    Ref<RewardedAdButton> m_rvBtn;
    Ref<Text> m_text;
    Ref<Text> m_energy_text;
    Ref<Text> m_cancel_text;
    bool m_isOffered = false;
};

/// After a victory: multiplies the level's money, by a fixed number or by the one under the gauge's pointer.
class MultiplyCoinCallback final : public Component {
public:
    static void Describe(Type<MultiplyCoinCallback>& type);

    /// Acts only while the victory's money is still unpaid.
    void OnMultiplyCoinClicked();

private:
    void Start() override;
    void OnShow();

    Ref<UiView> m_uiView;
    bool m_isGaugeButton = false;
    Ref<GaugeUI> m_gaugeUI;
};

/// Gives a free skin to a player who has ended several levels in a row offline.
class NetworkReminder final : public Component {
public:
    static void Describe(Type<NetworkReminder>& type);

    void OnReward();
    void ClosePopup();

private:
    void Wake() override;
    void Update() override;
    void UpdateState();
    void Show();

    Ref<RenderTexture> m_previewRenderTexturePrefab;
    Ref<RawImage> m_globalPreview;

    Ref<UiView> m_view;
    ItemPreview m_preview;
    int m_timeUntilNextAsk = 0;
};

}  // namespace kavrel
