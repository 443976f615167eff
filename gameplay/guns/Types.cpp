/*
 * Adds the input controller, the gun, its trigger logics, the beams and the gun cheat page to the
 * type registry.
 */
#include "gameplay/guns/Beams.h"
#include "gameplay/guns/Gun.h"
#include "gameplay/guns/InputController.h"
#include "gameplay/guns/LaserLogic.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddGunTypes(TypeRegistry& types) {
    types.Add<InputController, Gun, CheatPage<GunCheatManager>>();
    types.Add<RaycastLogic, BalloonLogic, LaserLogic, FireLogic, Skarv_Laser, Skarv_Laser2>();
}

}  // namespace kavrel
