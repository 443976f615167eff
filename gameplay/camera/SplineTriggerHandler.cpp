/*
 * Translates what the route's triggers ask for into calls on the camera rig, and runs the shooting
 * lesson together with CrowdManager. It keeps little state of its own: a duration factor that the
 * next change of the field of view uses up. Start silences the tutorial triggers for players past
 * the last level.
 */
#include "gameplay/camera/SplineTriggerHandler.h"

#include "framework/effects/SlowmoManager.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/levels/Zones.h"
#include "platform/base/Text.h"
#include "platform/spline/Spline.h"
#include "tuning/Dosage.h"

namespace kavrel {

void SplineTriggerHandler::Describe(Type<SplineTriggerHandler>& type) {
    using Self = SplineTriggerHandler;
    type.Field("m_tutorialTriggersName", &Self::m_tutorialTriggersName)
        .Method("SetCameraSpeed", &Self::SetCameraSpeed)
        .Method("SetLookAtMovableTransform", &Self::SetLookAtMovableTransform)
        .Method("SetLookAtFixedTransform", &Self::SetLookAtFixedTransform)
        .Method("StopLookAt", &Self::StopLookAt)
        .Method("SetAutoLookPercent", &Self::SetAutoLookPercent)
        .Method("SetFOVMultiplier", &Self::SetFOVMultiplier)
        .Method("SetFOVToDefault", &Self::SetFOVToDefault)
        .Method("SetFOVDurationFactor", &Self::SetFOVDurationFactor)
        .Method("SetBlocker", &Self::SetBlocker)
        .Method("SetBlockerWithLookAt", &Self::SetBlockerWithLookAt)
        .Method("WaitForNPC", &Self::WaitForNPC)
        .Method("TriggerShootFTUE", &Self::TriggerShootFTUE)
        .Method("StopLookAtFTUE", &Self::StopLookAtFTUE);
}

void SplineTriggerHandler::Start() {
    const LevelManager& levels = *SingletonHelper::Get<LevelManager>();
    // With 20 levels, index 20 is the first at which the named triggers lose their callbacks; they
    // stay on the spline, but crossing them does nothing.
    if (levels.RealLevelIndex() < levels.LevelAmount()) return;
    for (Spline::Trigger& trigger : Owner().GetComponent<Spline>()->triggers) {
        const auto names = [&](const std::string& name) { return EqualsIgnoreCase(name, trigger.name); };
        if (std::ranges::any_of(m_tutorialTriggersName, names)) trigger.onCross = {};
    }
}

void SplineTriggerHandler::SetCameraSpeed(float speed) { CameraRig().SetSpeed(speed); }

void SplineTriggerHandler::SetLookAtMovableTransform(Ref<SceneObject> target) {
    if (target) CameraRig().SetLookAt(target);
}

// Takes the position once, so the view stays on that point even if the target moves or is
// destroyed. The movable variant follows the object.
void SplineTriggerHandler::SetLookAtFixedTransform(Ref<SceneObject> target) {
    if (target) CameraRig().SetLookAt(target->Position());
}

void SplineTriggerHandler::StopLookAt() { CameraRig().StopLookAt(); }

void SplineTriggerHandler::SetAutoLookPercent(float percent) { CameraRig().SetAutoLookPercent(percent); }

void SplineTriggerHandler::SetFOVMultiplier(float multiplier) {
    // The exchange puts the factor back to 1, so it serves a single change.
    CameraRig().SetFOVMultiplier(multiplier, std::exchange(m_fovDurationFactor, 1));
}

void SplineTriggerHandler::SetBlocker(Ref<Interactible> element) { CameraRig().SetBlocker(element); }

void SplineTriggerHandler::SetBlockerWithLookAt(Ref<Interactible> element) {
    // The rig reads the element's owner at once, so an empty one has to stop here.
    if (element) CameraRig().SetBlockerWithLookAt(element);
}

void SplineTriggerHandler::WaitForNPC(float targetSpeed) {
    // The given speed, not the present one, is what the rig returns to after the wait.
    CameraRig().SetBlockerWithSpeed(SingletonHelper::Get<WaitForSurvivorTrigger>(), targetSpeed);
}

void SplineTriggerHandler::TriggerShootFTUE() {
    if (!Dosage::FTUESlowTimeToShoot) return;
    // CrowdManager ends the lesson when its count reaches exactly 1, so the count restarts here to
    // make the next kill the first.
    Crowd().KilledZombie = 0;
    SingletonHelper::Get<SlowmoManager>()->ConstantAttackSlowMo(0.1f, 0.3f);
}

void SplineTriggerHandler::StopLookAtFTUE(bool preventIfNoKill) {
    // During the lesson the look and zoom may stay, as CrowdManager resets both on the first kill.
    if (Dosage::FTUESlowTimeToShoot && preventIfNoKill) return;
    StopLookAt();
    // Has to precede SetFOVToDefault, which uses the factor up.
    SetFOVDurationFactor(2);
    SetFOVToDefault();
}

}  // namespace kavrel
