#pragma once

#include "framework/debug/ICheatUI.h"
#include "framework/states/NGameManager.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class Animator;
class AnimatorController;
class Camera;
class GunLogic;
class ParticleSystem;
struct Aim;

/// The player's weapon: decides when a shot is fired, and hands it to the logic of the current bullet type.
class Gun final : public Component {
public:
    static void Describe(Type<Gun>& type);

    /// Called in every frame, with the finger down or up.
    void OnTriggerPressed(Vector2 screenPosition);
    void OnTriggerReleased();
    /// Lets go of the trigger for good at the level's end.
    void Rest();
    /// Makes the logic anew, if `state` is INGAME. The interval between shots stays as it is.
    void RefreshGunLogic(NEGameState state);
    void PlayMuzzleFlash();
    void SwitchTimeScale(bool unscaled);

    SceneObject& BulletSpawn() const { return *m_bulletSpawn; }
    Ref<Animator> GetAnimator() const { return m_animator; }

    /// This is the twin, whose shots hit nothing.
    bool IsFake = false;

private:
    void Start() override;
    void OnEnable() override { ShowTwin(true); }
    void OnDisable() override { ShowTwin(false); }
    void Update() override;

    void MakeTwin();
    /// Empty unless this gun has one and the twin gun is switched on.
    Ref<Gun> Twin() const;
    void ShowTwin(bool shown) const;
    void OnLaunchGame();
    float ChooseInterval() const;
    void FollowTutorialSlowMotion();
    void Shoot(const Aim& aim);
    /// The twin's side of the real gun's calls. A twin without a logic yet does nothing.
    void FakeTriggerPressed(const Aim& aim);
    void FakeShoot(const Aim& aim);
    void FakeTriggerReleased();

    Ref<SceneObject> m_muzzleFlash;
    Ref<SceneObject> m_bulletSpawn;
    float m_muzzleDuration = 0.05f;

    Ref<GunLogic> m_logic;
    Ref<Camera> m_camera;
    Ref<Animator> m_animator;
    Ref<ParticleSystem> m_muzzleParticle;
    std::vector<Ref<ParticleSystem>> m_muzzleParticleChilds;
    float m_defaultMuzzleScale = 1;
    Ref<AnimatorController> m_originalController;
    Tween m_rotateLookTween;
    float m_shootTimer = 0;
    Ref<Gun> m_doubleGun;
    bool m_isInRealtime = false;
    /// Seconds between two shots.
    float shootFrequency = 0;
};

class GunCheatManager final : public ICheatUI {
public:
    std::string GetUIName() const override { return "Gun"; }
    void OnCheatGUI() override;
};

}  // namespace kavrel
