#pragma once

#include "gameplay/crowd/CrowdManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {

/// Sets off its firework when the first survivor boards.
class EndGameBrick final : public Component {
public:
    static void Describe(Type<EndGameBrick>& type) {
        type.Field("m_fireworkFX", &EndGameBrick::m_fireworkFX);
    }
    void EnableFirework() { m_fireworkFX->Play(); }

private:
    void Start() override { Crowd().OnFirstPawnEscaped.Add(this, &EndGameBrick::EnableFirework); }
    void OnDisable() override {
        if (SingletonHelper::IsSingletonSet<CrowdManager>()) Crowd().OnFirstPawnEscaped.RemoveAll(this);
    }

    Ref<ParticleSystem> m_fireworkFX;
};

/// Spins its object about its own axes: a rotor, a fan.
class Rotate final : public Component {
public:
    static void Describe(Type<Rotate>& type) {
        type.Field("rotationAxis", &Rotate::rotationAxis)
            .Field("heliceSpeedRotate", &Rotate::heliceSpeedRotate);
    }

private:
    void Update() override { Owner().Rotate(Euler(rotationAxis * heliceSpeedRotate * Time::Delta())); }

    Vector3 rotationAxis{};
    /// Degrees a second.
    float heliceSpeedRotate = 10;
};

/// A marker with no behaviour; a collider's friction is a field of its own.
class FrictionFixer final : public Component {};

}  // namespace kavrel
