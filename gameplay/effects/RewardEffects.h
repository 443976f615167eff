#pragma once

#include "framework/time/Easing.h"
#include "kit/core/Singleton.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class ParticleSystem;
struct Particle;

/// Pulls the particles beside it, which must lie in world space, into the icon of the coin counter.
class DolarFX final : public Component {
public:
    struct Move {
        Vector3 position;
        /// From where it was before the move.
        float squaredDistance;
    };

    static void Describe(Type<DolarFX>& type);
    static Move SmartMoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);

    void InitIfNecessary();
    void HandleParticleChange(int count) { m_lastParticleAmount = count; }

private:
    void Start() override { InitIfNecessary(); }
    void LateUpdate() override;
    bool FindCounter();
    void Pull(Particle& coin);
    void PunchCounter();

    Ref<ParticleSystem> m_system;
    Ref<SceneObject> m_posToReach;
    EasingType m_easingType = EasingType::LINEAR;
    /// The shares of a coin's life at which the pull begins, and has its full speed.
    float m_startLifetime = 0;
    float m_endLifetime = 1;
    /// For each frame, however long.
    float m_speedFactor = 0.08f;
    int m_lastParticleAmount = 0;
    Tween m_lastPunchTween;
    bool isPlayedSound = false;
};

/// Sets off a row of effects, one after another.
class WinParticles final : public Lanthorn::Singleton<WinParticles> {
public:
    static void Describe(Type<WinParticles>& type);
    void Play() { StartRoutine(PlayInTurn()); }

private:
    Routine PlayInTurn();

    std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace kavrel
