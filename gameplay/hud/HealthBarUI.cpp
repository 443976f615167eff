/*
 * Follows a pawn with a pooled health bar, keeps an effect at the pawn's feet and flashes the
 * pawn's own material when its life changes. Each late update first checks that the pawn can still
 * be followed, then moves the bar, shows a new life value and fades the flash. The bar returns
 * itself to the pool when the pawn dies or goes away, or when the end camera takes over.
 */
#include "gameplay/hud/HealthBarUI.h"

#include "framework/pools/MasterPool.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "kit/effects/ShaderProperties.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

constexpr Vector3 kOverHead{0, 2, 0};
constexpr float kFlashFadePerSecond = 5;
// The pawn's renderer is checked for _HitTime by the pawn.
constexpr std::array kBarProperties{ShaderProperties::Percent};

}  // namespace

void HealthBarUI::Describe(Type<HealthBarUI>& type) {
    type.Field("m_meshRenderer", &HealthBarUI::m_meshRenderer).Field("m_bossFX", &HealthBarUI::m_bossFX);
}

void HealthBarUI::OnCreated() { m_meshRenderer->Require(kBarProperties); }

void HealthBarUI::Wake() { m_originalScale = Owner().LocalScale(); }

void HealthBarUI::OnEnable() {
    // Bars are reused, so what the last owner left is reset here. The scale is worked out from the
    // stored original; flipping the current one would undo the mirroring at every second use.
    m_hitTime = 0;
    m_lastLife = -1;
    Owner().SetLocalScale(m_originalScale * Vector3(World::Get<Rendering>().invertCulling ? -1 : 1, 1, 1));
}

void HealthBarUI::LateUpdate() {
    if (!OwnerPawn || !OwnerPawn->Owner().IsActive() ||
        SingletonHelper::Get<CameraController>()->IsEndGameCameraActive) {
        return Unspawn();
    }
    Owner().SetPosition(OwnerPawn->HeadPosition() + kOverHead);
    m_bossFX->Owner().SetPosition(OwnerPawn->Owner().Position());
    if (OwnerPawn->Life != m_lastLife) ShowLife();
    // Comes after ShowLife, so that the bar takes the final value before it goes.
    if (OwnerPawn->Life <= 0) return Unspawn();
    // A flash starts at 1 and loses 5 a second, so it lasts 0.2 seconds. The lower limit makes it
    // end at exactly 0.
    if (m_hitTime > 0) SetFlash(std::max(m_hitTime - kFlashFadePerSecond * Time::Delta(), 0.f));
}

void HealthBarUI::ShowLife() {
    // The first value seen is no hit: it starts the aura and leaves the body unlit.
    if (m_lastLife < 0) {
        m_bossFX->worldSpace = false;
        m_bossFX->Play();
    } else {
        m_hitTime = 1;
    }
    m_lastLife = OwnerPawn->Life;
    m_meshRenderer->OwnMaterial().SetFloat(ShaderProperties::Percent, OwnerPawn->Life / OwnerPawn->MaxLife);
}

void HealthBarUI::SetFlash(float strength) {
    m_hitTime = strength;
    OwnerPawn->GetMeshRenderer()->OwnMaterial().SetFloat(ShaderProperties::HitTime, strength);
}

void HealthBarUI::Unspawn() {
    MasterPool::ReturnObject(PawnEffects().HealthBarUI, this);
    // The flash is on the pawn's material, and nobody here would fade it once the bar is gone.
    if (OwnerPawn) SetFlash(0);
}

}  // namespace kavrel
