#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace kavrel {

class SpawnZone;

/// A bought citizen, who floats down onto the survivors' house in the lobby with the camera on him.
class Parachute final : public Component {
public:
    /// The newest one that is still in the air, or landing.
    static inline WorldLocal<Ref<Parachute>> LastParachute;

    /// To be set right after the copy is made, at that zone's position.
    Ref<SpawnZone> TargetSpawnZone;

private:
    void Wake() override;
    void Start() override;
    void OnHouseReached();
    void FinishLanding();
    void HandCameraBack();
    void Vanish();
};

}  // namespace kavrel
