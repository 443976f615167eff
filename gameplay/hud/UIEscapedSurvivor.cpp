/*
 * Keeps a row of survivor icons in step with the crowd and shows praise after a victory. Wake
 * subscribes to three sources: the view's show event resets the row for the level's total, an
 * escape lights the icon of its count, and entering the victory state starts a delayed
 * congratulation. The counts live in the crowd manager; this component stores none of them.
 */
#include "gameplay/hud/UIEscapedSurvivor.h"

#include "framework/states/NGameManager.h"
#include "framework/text/I18n.h"
#include "framework/time/ComponentExt.h"
#include "gameplay/crowd/CrowdManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

/// From this many icons on, the row keeps its authored size.
constexpr int kFullRow = 20;

}  // namespace

void UIEscapedSurvivor::Describe(Type<UIEscapedSurvivor>& type) {
    using Self = UIEscapedSurvivor;
    type.Field("m_view", &Self::m_view)
        .Field("m_inactiveSprite", &Self::m_inactiveSprite)
        .Field("m_activeSprite", &Self::m_activeSprite)
        .Field("m_icons", &Self::m_icons)
        .Field("m_congratulationText", &Self::m_congratulationText)
        .Field("m_congratulationFX", &Self::m_congratulationFX)
        .Field("m_congratulationTextKey", &Self::m_congratulationTextKey)
        .Field("m_congratulationTextKeyNearMiss", &Self::m_congratulationTextKeyNearMiss)
        .Field("m_congratulationTextKeyPerfect", &Self::m_congratulationTextKeyPerfect);
}

void UIEscapedSurvivor::Wake() {
    m_sizeFitter = Owner().GetComponent<ContentSizeFitter>();
    // Taken before OnShow touches the row, since a full row goes back to this size.
    m_originalSizeDelta = RectTransform::Of(Owner()).SizeDelta();
    m_view->onShowStarted.Add(this, &UIEscapedSurvivor::OnShow);
    Crowd().OnPawnEscapedEvent.Add(this, &UIEscapedSurvivor::OnPawnEscaped);
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(NEGameState::VICTORY,
                                                               {this, &UIEscapedSurvivor::OnVictory});
}

void UIEscapedSurvivor::OnShow() {
    m_congratulationText->Owner().SetActive(false);
    const int total = Crowd().TotalSurvivorInLevel;
    for (int i = 0; const Ref<Image> icon : m_icons) {
        icon->Owner().SetActive(i++ < total);
        icon->SetSprite(m_inactiveSprite);
    }
    // Below 20 survivors the fitter sizes the row. From 20 on it is off, and the size it may have
    // left from an earlier level is undone.
    m_sizeFitter->SetEnabled(total < kFullRow);
    if (total >= kFullRow) RectTransform::Of(Owner()).SetSizeDelta(m_originalSizeDelta);
}

void UIEscapedSurvivor::OnPawnEscaped(int escapedCount) {
    // The count starts at 1, so the third escape lights icon 2. Escapes beyond the last icon are
    // ignored.
    if (escapedCount < 1 || escapedCount > std::ssize(m_icons)) return;
    Image& icon = *m_icons[escapedCount - 1];
    icon.SetSprite(m_activeSprite);
    icon.Owner().SetLocalScale(kOne);
    Tween::PunchScale(icon.Owner(), Vector3(0.2f), 0.3f, 1, 1);
}

void UIEscapedSurvivor::OnVictory() {
    if (Dosage::EnableEscapedSurvivorCounter)
        ComponentExt::InvokeAfter(this, 0.5f, {this, &UIEscapedSurvivor::Congratulate});
}

const std::string& UIEscapedSurvivor::CongratulationKey(int escaped, int total) const {
    // Tested before the near miss, so 1 of 1 is perfect. It also catches 0 of 0, which would
    // divide by zero below.
    if (escaped == total) return m_congratulationTextKeyPerfect;
    if (escaped == 1) return m_congratulationTextKeyNearMiss;
    const float share = Clamp01(static_cast<float>(escaped) / static_cast<float>(total));
    // With 4 keys, 5 of 10 gives 0.5 * 4 = 2, the third key. A share of 1, as when escaped exceeds
    // total, is capped to the last key. An empty list makes at() throw.
    const auto index = ToInt<size_t>(share * static_cast<float>(m_congratulationTextKey.size()));
    return m_congratulationTextKey.at(std::min(index, m_congratulationTextKey.size() - 1));
}

void UIEscapedSurvivor::Congratulate() {
    const CrowdManager& crowd = Crowd();
    m_congratulationText->Owner().SetActive(true);
    m_congratulationText->SetText(
        I18n::GetString(CongratulationKey(crowd.EscapedSurvivor, crowd.TotalSurvivorInLevel)));
    Tween::Scale(m_congratulationText->Owner(), 1, 0.4f).From(kZero).SetEase(Ease::OutBack);
    m_congratulationFX->Play();
}

}  // namespace kavrel
