/*
 * Turns the first touch into an aim point and a held or released trigger, and carries a special
 * bullet type from level to level. During a level, each late update moves the aim point and then
 * passes a press or a release to the gun found among the children. Changes of the game state show
 * the gun, put it away or let it rest, and end the bullet type after a win or a defeat. The bullet
 * type and its level count live in memory; a preference holds a second copy that outlasts a
 * restart.
 */
#include "gameplay/guns/InputController.h"

#include "framework/input/InputHelper.h"
#include "framework/states/NGameManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/guns/Gun.h"
#include "monetization/exit/ExitView.h"
#include "platform/input/Screen.h"
#include "platform/scene/Type.h"
#include "platform/storage/UserFolder.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

/// Aim pixels for each pixel that the finger moves.
constexpr float kDragGain = 950.f / 800;
/// The offer scenario in which a special weapon lasts until the first defeat.
constexpr int kUntilDefeatScenario = 2;
/// The preference that keeps a paid bullet for the next level, by its number.
constexpr const char* kKeptBulletKey = "NextLevelBullet";

}  // namespace

void InputController::Describe(Type<InputController>& type) {
    type.Field("BulletType", &InputController::BulletType)
        .Field("RemainingLevelForBulletType", &InputController::RemainingLevelForBulletType)
        .Field("ShallKeepBulletTypeOnGameOver", &InputController::ShallKeepBulletTypeOnGameOver)
        .Field("UseMouseAim", &InputController::UseMouseAim)
        .Property("ShootPos", &InputController::ShootPos);
}

void InputController::Wake() {
    SingletonHelper::InitSingleton<InputController>(this);
    if (!Preferences::Has(kKeptBulletKey)) return;
    const int kept = Preferences::GetInt(kKeptBulletKey);
    // RAYCAST is the default and not worth keeping, so only 1 to 3 (LASER to FIRE) pass; a stored
    // 0 or 4 is logged and deleted. The upper bound names the last enumerator, so a bullet added
    // after FIRE has to replace it here.
    if (kept > static_cast<int>(kavrel::BulletType::RAYCAST) &&
        kept <= static_cast<int>(kavrel::BulletType::FIRE)) {
        BulletType = static_cast<kavrel::BulletType>(kept);
        RemainingLevelForBulletType = 1;
        return;
    }
    Log::Error("preferences.json: {} does not hold a bullet, and is dropped", kKeptBulletKey);
    Preferences::Delete(kKeptBulletKey);
}

void InputController::GrantNextLevel(kavrel::BulletType type, bool kept) {
    BulletType = type;
    RemainingLevelForBulletType = 1;
    if (kept) {
        Preferences::SetInt(kKeptBulletKey, static_cast<int>(type));
    } else {
        // An earlier kept bullet would otherwise come back after a restart in place of this one.
        Preferences::Delete(kKeptBulletKey);
    }
}

void InputController::KeepForRetry() {
    ShallKeepBulletTypeOnGameOver = true;
    Preferences::SetInt(kKeptBulletKey, static_cast<int>(BulletType));
}

void InputController::Start() {
    NGameManager& game = *SingletonHelper::Get<NGameManager>();
    game.RegisterOnEnterState(NEGameState::INGAME, {this, &InputController::OnLaunchGame});
    game.RegisterOnEnterState(NEGameState::LOBBY, {this, &InputController::PutGunAway});
    game.RegisterOnExitState(NEGameState::INGAME, {this, &InputController::OnIngameExit});
    game.RegisterOnExitState(NEGameState::VICTORY, {this, &InputController::OnVictoryExit});
    game.RegisterOnExitState(NEGameState::GAMEOVER, {this, &InputController::OnGameOverExit});
    SingletonHelper::Get<CameraController>()->OnEndReachedCallback.Add(this, &InputController::PutGunAway);
    ResetAimPos();
}

void InputController::ResetAimPos() {
    m_shootPos = Screen::Size() * 0.5f;
    // Makes the next aimed frame take the finger's position as its starting point, so that the aim
    // does not jump by the distance from an old touch.
    m_needLastPosRefresh = true;
}

void InputController::Update() {
    if (CurrentGun) return;
    // Looked for in each frame until a gun turns up, so the other methods have to cope with an
    // empty CurrentGun.
    CurrentGun = Owner().GetComponentInChildren<Gun>();
    // The first lobby is entered before this controller listens.
    if (CurrentGun && GameState() == NEGameState::LOBBY) CurrentGun->Owner().SetActive(false);
}

void InputController::LateUpdate() {
    if (GameState() != NEGameState::INGAME || !CurrentGun) {
        m_needLastPosRefresh = true;
        return;
    }
    if (ExitView::IsShowing) return;
    if (!InputHelper::IsTouch(0)) return CurrentGun->OnTriggerReleased();

    Aim(InputHelper::GetTouchPosition(0));
    // Under the end camera the aim point still follows the finger, but the press no longer reaches
    // the gun.
    if (!SingletonHelper::Get<CameraController>()->IsEndGameCameraActive)
        CurrentGun->OnTriggerPressed(m_shootPos);
    m_needLastPosRefresh = false;
}

void InputController::Aim(Vector2 finger) {
    // In the first frame of a touch the movement is zero, so the aim point stays where it was,
    // wherever the finger lands.
    if (InputHelper::IsTouchDown(0) || m_needLastPosRefresh) m_lastPos = finger;
    // A drag of 80 pixels moves the aim by 95. Movement past the screen edge is dropped rather
    // than stored, so dragging back moves the aim at once.
    m_shootPos = glm::clamp(m_shootPos + (finger - m_lastPos) * kDragGain, Vector2(0), Screen::Size());
    m_lastPos = finger;
    if (UseMouseAim) m_shootPos = finger;
}

void InputController::OnLaunchGame() {
    // The level that the kept bullet was for has started.
    if (Preferences::Has(kKeptBulletKey)) {
        Preferences::Delete(kKeptBulletKey);
        // Written at once, so that a restart in the middle of the level does not find the bullet
        // again. BulletType itself stays in force.
        Preferences::Save();
    }
    if (!CurrentGun) return;
    CurrentGun->Owner().SetActive(true);
    CurrentGun->Owner().SetLocalRotation(kNoRotation);
}

void InputController::PutGunAway() {
    if (CurrentGun) CurrentGun->Owner().SetActive(false);
    ResetAimPos();
}

void InputController::OnIngameExit() {
    if (CurrentGun) CurrentGun->Rest();
}

void InputController::OnVictoryExit() {
    // Only victories count down. A granted bullet starts at 1, so the first win brings it to 0 and
    // restores RAYCAST; going below 0 with the standard bullet changes nothing.
    if (--RemainingLevelForBulletType <= 0) BulletType = kavrel::BulletType::RAYCAST;
}

void InputController::OnGameOverExit() {
    // Reading the flag also clears it, so the next defeat is judged by the scenarios again.
    // Outside the until-defeat scenario the bullet survives a defeat with its level count
    // unchanged.
    if (std::exchange(ShallKeepBulletTypeOnGameOver, false)) return;
    if (Dosage::LaserScenario == kUntilDefeatScenario || Dosage::PowerScenario == kUntilDefeatScenario) {
        BulletType = kavrel::BulletType::RAYCAST;
    }
}

}  // namespace kavrel
