/*
 * Holds the crosshair and the hit marker at the input controller's aim point, and animates a
 * separate sniper scope. A hit plays two tweens in a chain, one that brings the marker in and one
 * that fades it out; both have the reticle's colour built in and are made anew when it changes.
 * Visibility is worked out again in each update from the game state, the end camera and the sniper
 * setting. The scope changes its tint, its scale and the camera's field of view over the same
 * duration.
 */
#include "gameplay/hud/CrossHair.h"

#include "framework/input/InputHelper.h"
#include "framework/save/SaveManager.h"
#include "framework/states/NGameManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/guns/InputController.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr float kFlashSeconds = 0.1f;

}  // namespace

void CrossHairManager::Describe(Type<CrossHairManager>& type) {
    type.Field("m_crossHairIcon", &CrossHairManager::m_crossHairIcon)
        .Field("m_hitMarkerIcon", &CrossHairManager::m_hitMarkerIcon);
}

void CrossHairManager::Wake() {
    SingletonHelper::InitSingleton<CrossHairManager>(this);
    Dosage::CrossHairColor.AddSync({this, &CrossHairManager::RefreshColors});

    SkinInventory& skins = MainSaveData().EquippedSkin;
    // Without an equipped reticle there is no subscription here, and the colour is left to the
    // tuning value.
    if (const Ref<SkinItem> reticle = skins.GetCurrentSkin(SkinCategory::RETICLE)) {
        skins.OnSkinChanged.Add(this, &CrossHairManager::OnSkinChanged);
        RefreshColors(reticle->IconColor);
    }

    if (Dosage::EnableSniperCrosshair) m_crossHairIcon->SetEnabled(false);
    NGameManager& game = *SingletonHelper::Get<NGameManager>();
    game.RegisterOnEnterState(NEGameState::INGAME, {this, [this] { Show(true); }});
    game.RegisterOnExitState(NEGameState::INGAME, {this, [this] { Show(false); }});
}

void CrossHairManager::Show(bool shown) const {
    // The sniper setting hides only the crosshair; hits are still marked.
    m_crossHairIcon->SetEnabled(shown && !Dosage::EnableSniperCrosshair);
    m_hitMarkerIcon->SetEnabled(shown);
}

void CrossHairManager::OnSkinChanged(SkinCategory category, Ref<SkinItem> skin) {
    if (category == SkinCategory::RETICLE) RefreshColors(skin->IconColor);
}

void CrossHairManager::RefreshColors(Color color) {
    // The tweens hold the old colour and act on the same image, so they are stopped before new
    // ones replace them.
    m_fadeTween.Kill();
    m_pseudoLastHitMarkerSequence.Kill();
    const Color solid = color.WithAlpha(1);
    const Color clear = color.WithAlpha(0);
    // Kept after completion and paused at first, so that each hit can restart the same tween.
    m_fadeTween = Tween::Tint(m_hitMarkerIcon, clear, kFlashSeconds).From(solid).Keep().Pause();
    m_pseudoLastHitMarkerSequence =
        Tween::Tint(m_hitMarkerIcon, solid, kFlashSeconds).From(clear).Keep().Pause();
    // The marker comes in for 0.1 seconds and then fades for 0.1. The fade is looked up when the
    // callback runs.
    m_pseudoLastHitMarkerSequence.OnComplete(this, [this] { m_fadeTween.Restart(); });
    m_crossHairIcon->SetColor(solid);
}

void CrossHairManager::DisplayCrossHair() {
    // A hit during the fade of the one before would otherwise leave two tweens tinting the marker
    // in opposite directions.
    m_fadeTween.Pause();
    m_pseudoLastHitMarkerSequence.Restart();
}

void CrossHairManager::Update() {
    // Checked in each frame because the end camera can take over while the state is still INGAME,
    // before the exit callback hides the icons.
    Show(GameState() == NEGameState::INGAME &&
         !SingletonHelper::Get<CameraController>()->IsEndGameCameraActive);
    // Without a touch, both icons stay at the last aim point.
    if (!InputHelper::IsTouch(0)) return;
    const Vector3 aim(SingletonHelper::Get<InputController>()->ShootPos(), 0);
    m_crossHairIcon->Owner().SetPosition(aim);
    m_hitMarkerIcon->Owner().SetPosition(aim);
}

void SniperCrosshair::Describe(Type<SniperCrosshair>& type) {
    type.Field("m_animDuration", &SniperCrosshair::m_animDuration)
        .Field("m_focusScale", &SniperCrosshair::m_focusScale)
        .Field("m_outScale", &SniperCrosshair::m_outScale)
        .Field("m_fovMultiplier", &SniperCrosshair::m_fovMultiplier)
        .Field("m_transparent", &SniperCrosshair::m_transparent);
}

void SniperCrosshair::Wake() { SingletonHelper::InitSingleton<SniperCrosshair>(this); }

void SniperCrosshair::Start() {
    m_image = Owner().GetComponent<Image>();
    // Begins in the hidden state that Hide also ends in, so the first Appear has a tint and a
    // scale to animate from.
    m_image->SetEnabled(false);
    m_image->SetColor(m_transparent);
    Owner().SetLocalScale(Vector3(m_outScale));
    m_cameraController = SingletonHelper::Get<CameraController>();
}

void SniperCrosshair::Appear() {
    m_image->SetEnabled(true);
    Tween::Tint(m_image, kWhite, m_animDuration);
    Tween::Scale(Owner(), m_focusScale, m_animDuration);
    m_cameraController->SetFOVMultiplier(m_fovMultiplier, m_animDuration);
}

void SniperCrosshair::Hide() {
    Tween::Tint(m_image, m_transparent, m_animDuration);
    Tween::Scale(Owner(), m_outScale, m_animDuration).OnComplete(this, [this] {
        // Disabled only when the scale tween is done, so that the fade-out can be seen.
        m_image->SetEnabled(false);
    });
    // A multiplier of 1 gives back the normal view.
    m_cameraController->SetFOVMultiplier(1, m_animDuration);
}

}  // namespace kavrel
