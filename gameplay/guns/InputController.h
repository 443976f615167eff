#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace kavrel {

class Gun;

/// Its value indexes GameSettings::GunLogicPrefabs.
enum class BulletType { RAYCAST, LASER, BALLOON, FIRE };

/// Turns the finger into an aim point and a trigger, and keeps the kind of weapon from level to level.
class InputController final : public Component {
public:
    static void Describe(Type<InputController>& type);

    /// In pixels from the bottom left.
    Vector2 ShootPos() const { return m_shootPos; }
    void ResetAimPos();

    Ref<Gun> CurrentGun;
    /// Takes effect at the next level start.
    kavrel::BulletType BulletType = kavrel::BulletType::RAYCAST;
    /// Levels still to be won with it.
    int RemainingLevelForBulletType = 0;
    /// Holds for one defeat.
    bool ShallKeepBulletTypeOnGameOver = false;
    /// Aims at the finger itself, instead of by dragging.
    bool UseMouseAim = false;

    /// A bullet for the next level. One that was paid for (`kept`) stays in the preferences until that level
    /// starts, so that a restart meanwhile keeps it; the caller writes the preferences.
    void GrantNextLevel(kavrel::BulletType type, bool kept);
    /// Keeps the bullet through this defeat, for a retry that was paid for, and in the preferences until the
    /// next level starts; the caller writes them.
    void KeepForRetry();

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Aim(Vector2 finger);

    void OnLaunchGame();
    void PutGunAway();
    void OnIngameExit();
    void OnVictoryExit();
    void OnGameOverExit();

    Vector2 m_shootPos{};
    Vector2 m_lastPos{};
    bool m_needLastPosRefresh = true;
};

}  // namespace kavrel
