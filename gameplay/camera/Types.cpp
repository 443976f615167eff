/*
 * Registers the camera rig, the route's trigger handler and the level markers; a component missing
 * from this list stays unregistered.
 */
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/Markers.h"
#include "gameplay/camera/SplineTriggerHandler.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddCameraTypes(TypeRegistry& types) {
    types.Add<CameraController, SplineTriggerHandler, LevelOverviewPoint, EndGameCameraPoint,
              EndGameHelicopterPoint, EndGameCameraSpline>();
}

}  // namespace kavrel
