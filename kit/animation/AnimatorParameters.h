#pragma once

#include <array>

#include "platform/animation/AnimatorController.h"

namespace kavrel {

// The animator parameters that the game's code sets or reads, by the controller that declares them. A class
// that drives an animator has its controller checked for its list when it is made (`Animator::Require`).

/// animation/pawn
namespace PawnAnimator {
using enum AnimatorParameter::Kind;
inline constexpr AnimatorParameter IsZombie{"IsZombie", Bool}, IsWaiting{"IsWaiting", Bool},
    IsClimbing{"IsClimbing", Bool}, Fell{"Fell", Bool}, SpawnType{"SpawnType", Number},
    AnimSpeed{"AnimSpeed", Number}, AnimStateTime{"AnimStateTime", Number},
    DefeatAnimMult{"DefeatAnimMult", Number}, ZombieClimbingOffset{"ZombieClimbingOffset", Number},
    JumpIntoHelicopter{"JumpIntoHelicopter", Trigger}, ZombieFall{"ZombieFall", Trigger},
    IsClimbingWallTrigger{"IsClimbingWallTrigger", Trigger}, IsDefeated{"IsDefeated", Trigger},
    IsDefeatedLast{"IsDefeatedLast", Trigger}, StandUpLast{"StandUpLast", Trigger},
    IsEating{"IsEating", Trigger};
inline constexpr std::array kAll{IsZombie,
                                 IsWaiting,
                                 IsClimbing,
                                 Fell,
                                 SpawnType,
                                 AnimSpeed,
                                 AnimStateTime,
                                 DefeatAnimMult,
                                 ZombieClimbingOffset,
                                 JumpIntoHelicopter,
                                 ZombieFall,
                                 IsClimbingWallTrigger,
                                 IsDefeated,
                                 IsDefeatedLast,
                                 StandUpLast,
                                 IsEating};
}  // namespace PawnAnimator

/// animation/gun, and the guns that stand in for it.
namespace GunAnimator {
using enum AnimatorParameter::Kind;
inline constexpr AnimatorParameter Shoot{"Shoot", Bool};
inline constexpr std::array kAll{Shoot};
}  // namespace GunAnimator

/// animation/house, whose doors let the pawns out.
namespace HouseAnimator {
using enum AnimatorParameter::Kind;
inline constexpr AnimatorParameter IsZombieDoor{"IsZombieDoor", Bool}, OpenDoor{"OpenDoor", Trigger},
    CloseDoor{"CloseDoor", Trigger}, ExplodeDoor{"ExplodeDoor", Trigger};
inline constexpr std::array kAll{IsZombieDoor, OpenDoor, CloseDoor, ExplodeDoor};
}  // namespace HouseAnimator

/// animation/no_money, on the shop's buttons.
namespace NoMoneyAnimator {
using enum AnimatorParameter::Kind;
inline constexpr AnimatorParameter NoMoney{"NoMoney", Trigger};
inline constexpr std::array kAll{NoMoney};
}  // namespace NoMoneyAnimator

}  // namespace kavrel
