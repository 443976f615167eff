#pragma once

#include "framework/core/Singleton.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

class Balloon;
class FireFX;
class HealthBarUI;
class ParticleSystem;

/// The templates of the effects that pawns play, each with a pool.
class PawnFXManager final : public Component {
public:
    static void Describe(Type<PawnFXManager>& type);
    /// Plays the next copy from a template's pool.
    static void Play(Ref<ParticleSystem> effect, Vector3 position);

    Ref<ParticleSystem> TurnIntoZombieFX;
    Ref<ParticleSystem> TurnIntoSurvivorFX;
    Ref<ParticleSystem> EnterHelicoFX;
    Ref<ParticleSystem> HelpFX;
    Ref<ParticleSystem> SleepFX;
    Ref<ParticleSystem> WakeUpFX;
    // With their lettering reversed, for mirrored levels.
    Ref<ParticleSystem> HelpFXMirror;
    Ref<ParticleSystem> SleepFXMirror;
    Ref<ParticleSystem> WakeUpFXMirror;
    Ref<FireFX> InFireFX;
    Ref<Balloon> BalloonFX;
    Ref<kavrel::HealthBarUI> HealthBarUI;

private:
    void Wake() override;
    void Start() override;
    /// Takes the bubbles over the pawns' heads away, which would crowd the end screens' buttons.
    void ClearBubbles();
};

inline PawnFXManager& PawnEffects() { return *SingletonHelper::Get<PawnFXManager>(); }

}  // namespace kavrel
