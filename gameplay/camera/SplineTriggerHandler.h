#pragma once

#include "platform/scene/SceneObject.h"

namespace kavrel {

class Interactible;

/// Sits on a level's route, and offers its triggers what they can ask of the camera rig.
class SplineTriggerHandler final : public Component {
public:
    static void Describe(Type<SplineTriggerHandler>& type);

    void SetCameraSpeed(float speed);
    void SetLookAtMovableTransform(Ref<SceneObject> target);
    void SetLookAtFixedTransform(Ref<SceneObject> target);
    void StopLookAt();
    void SetAutoLookPercent(float percent);
    void SetFOVMultiplier(float multiplier);
    void SetFOVToDefault() { SetFOVMultiplier(1); }
    /// For the next change of the field of view only.
    void SetFOVDurationFactor(float factor) { m_fovDurationFactor = factor; }
    void SetBlocker(Ref<Interactible> element);
    void SetBlockerWithLookAt(Ref<Interactible> element);
    /// Waits for the first survivor to reach the last stretch, then goes on at this speed.
    void WaitForNPC(float targetSpeed);
    void TriggerShootFTUE();
    void StopLookAtFTUE(bool preventIfNoKill);

private:
    void Start() override;

    /// Triggers that do nothing once the player has been through all the levels.
    std::vector<std::string> m_tutorialTriggersName;
    float m_fovDurationFactor = 1;
};

}  // namespace kavrel
