#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace kavrel {

class Canvas;
class ParticleSystem;
class QSkinItem;
class RawImage;
class RectTransform;
class RenderTexture;
class Text;

/// The road from a won level to the next: the money, the progress towards a skin, and the store's rating
/// prompt. Each choice on the way counts once for each victory. The money is in the wallet from the tap
/// on a claim, and before the records are written it holds at least what Continue pays, since the won
/// level is stored with them; the flying coins and the count only show it.
class WinScreenTovin final : public Component {
public:
    static void Describe(Type<WinScreenTovin>& type);

    bool IsOfferingMoney() const { return m_stage == Stage::OfferingMoney; }
    /// Pays the level's money, which the multiply button has multiplied already, less what was paid
    /// before, and goes on.
    void OnClick(bool isMultiple);
    /// Before the records are written at a pause, the quit or the back key.
    static void PayBeforeSaving();
    /// Claims the earned skin.
    void OnReward();
    /// Goes on without it. An earned skin then waits in the shop.
    void CloseSkinPopup();
    void PlayHaptic();
    void SendGAEvent();

private:
    enum class Stage { Idle, OfferingMoney, Paying, ShowingSkin };

    void Start() override;
    void LateUpdate() override;
    void OnShow();
    void OnVictory();
    void OnLeaveVictory();
    /// An unclaimed victory's money, as Continue pays it.
    void PayWhatIsOwed();
    void OnPaid();
    void ShowSkinPopup();
    void PreparePreview(Ref<QSkinItem> skin);
    void AnimateProgress(float target);
    void OnPercent(float unlockPercent);
    void UpdateText(float percent);
    void CloseSkinPopupInternal(bool fromReward);
    void AskForRating();
    void GoToNextLevel();

    Ref<Canvas> m_victoryCanvas;
    Ref<Canvas> m_skinPopupCanvas;
    Ref<RawImage> m_preview;
    Ref<RenderTexture> m_renderTexturePrefab;
    Ref<SceneObject> m_panelUnlockSkin;
    Ref<SceneObject> m_panelContinue;
    Ref<ParticleSystem> m_unlockFX;
    Ref<ParticleSystem> m_victoryFX;
    Ref<Text> m_percentText;
    Ref<SceneObject> m_continueButton;
    Ref<RectTransform> m_skinPopupRectTransform;
    Vector2 m_skinPopupRectTransform_unlock{};
    Vector2 m_skinPopupRectTransform_lock{};

    static inline WorldLocal<Ref<WinScreenTovin>> s_screen;

    Stage m_stage = Stage::Idle;
    bool m_isMultiple = false;
    /// From the victory to its claim.
    bool m_unclaimed = false;
    /// Of the level's money, what was paid before the claim.
    float m_paidBefore = 0;
    /// What the wallet gained for it, which the counters have yet to show.
    double m_unshown = 0;
    Ref<RenderTexture> m_renderTexture;
    Ref<QSkinItem> m_lastSkinItem;
    Ref<SceneObject> m_previewObject;
    float m_currentPercent = 0;
    /// Where the next popup's fill starts.
    float m_lastPercent = 0;
    double m_lastHapticTime = 0;
};

}  // namespace kavrel
