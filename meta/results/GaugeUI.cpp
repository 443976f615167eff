/*
 * Swings a pointer over a row of multiplier slots and shows the level's money times the slot under
 * it. Update advances m_ratio, Position folds it into 0 to 1, and both the pointer's angle and
 * GetCurrentSlot are taken from that, so the picture and the slot agree. Pausing freezes them
 * together.
 */
#include "meta/results/GaugeUI.h"

#include "framework/helpers/ColorUtil.h"
#include "framework/levels/LevelManager.h"
#include "kit/effects/ShaderProperties.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr std::array kGaugeProperties{ShaderProperties::Colors};

}  // namespace

void GaugeUI::GaugeSlot::Describe(Type<GaugeSlot>& type) {
    type.Field("Min", &GaugeSlot::Min)
        .Field("Max", &GaugeSlot::Max)
        .Field("Multiplier", &GaugeSlot::Multiplier);
}

void GaugeUI::Describe(Type<GaugeUI>& type) {
    type.Field("m_owningCanvas", &GaugeUI::m_owningCanvas)
        .Field("m_minAngle", &GaugeUI::m_minAngle)
        .Field("m_maxAngle", &GaugeUI::m_maxAngle)
        .Field("m_gaugeImage", &GaugeUI::m_gaugeImage)
        .Field("m_pointer", &GaugeUI::m_pointer)
        .Field("m_gaugeDefinition", &GaugeUI::m_gaugeDefinition)
        .Field("m_gradient", &GaugeUI::m_gradient)
        .Field("m_priceText", &GaugeUI::m_priceText)
        .Field("m_uiView", &GaugeUI::m_uiView);
}

const GaugeUI::GaugeSlot& GaugeUI::GetCurrentSlot() const {
    for (const GaugeSlot& slot : m_gaugeDefinition) {
        if (slot.Min <= Position() && Position() < slot.Max) return slot;
    }
    // Position can be exactly 1, which a slot ending at 1 does not cover, so the last slot takes
    // it. At least one slot must be defined: on an empty list, at() throws.
    return m_gaugeDefinition.at(m_gaugeDefinition.size() - 1);
}

void GaugeUI::Wake() {
    MakeGradientTexture();
    m_uiView->onShowStarted.Add(this, [this] { Paused = false; });
}

void GaugeUI::MakeGradientTexture() {
    const Ref<Texture> texture = ColorUtil::CreateTexture(m_gradient, 256);
    m_gaugeImage->material->Require(kGaugeProperties, m_gaugeImage->Path());
    m_gaugeImage->material->SetTexture(ShaderProperties::Colors, texture);
    // The texture was created here, so it is kept for OnDestroy to destroy.
    m_currentTex = texture;
}

void GaugeUI::Update() {
    if (Paused) return;
    if (!m_owningCanvas->IsEnabled() || !Dosage::UseGaugeForVictoryRV) {
        // Makes the next swing start from m_minAngle.
        m_ratio = 0;
        return;
    }
    const GaugeSlot& before = GetCurrentSlot();
    // The ratio only grows, and a full swing takes 2 of it: 0.5 lies halfway up, 1 at the far end,
    // 1.5 halfway back, 2 at the start again.
    m_ratio += Time::Delta() * Dosage::GaugeForVictoryRVSpeed;
    m_pointer->Owner().SetLocalRotation(AngleAxis(Lerp(m_minAngle, m_maxAngle, Position()), kForward));
    // Both references point into the same list, so comparing addresses detects a change even
    // between slots with equal multipliers. The text is rewritten only then, rounded down: 3 times
    // 50.5 shows 151.
    if (const GaugeSlot& after = GetCurrentSlot(); &after != &before) {
        m_priceText->SetText(std::to_string(
            FloorToInt(after.Multiplier * SingletonHelper::Get<LevelManager>()->GetZombieMoney())));
    }
}

}  // namespace kavrel
