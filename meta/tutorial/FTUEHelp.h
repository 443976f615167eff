#pragma once

#include "platform/scene/SceneObject.h"

namespace kavrel {

class ParticleSystem;
class Pawn;

/// A cry for help that jumps from one survivor to another, a few times, in the first levels.
class FTUEHelp final : public Component {
public:
    static void Describe(Type<FTUEHelp>& type);

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// For a plain level, and for a mirrored one.
    std::array<Ref<ParticleSystem>, 2> m_fxPrefabs;
    Ref<ParticleSystem> m_spawnedFX;
    float m_timeUntilSwitch = 2.2f;
    int m_remainingShow = 4;
    Ref<Pawn> m_pawnToFollow;
};

}  // namespace kavrel
