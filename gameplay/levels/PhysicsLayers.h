#pragma once

namespace kavrel::PhysicsLayer {

// The physics layers of the game, as assets/resources/PhysicsSettings.json lets them meet and the templates
// place things on them.

/// Roofs, walls and everything else that is solid.
inline constexpr int World = 0;
/// Billboards, cranes, ropes and the other targets that only shots meet.
inline constexpr int Targets = 8;
inline constexpr int Survivors = 9;
inline constexpr int Zombies = 10;
/// Survivors waiting to be freed.
inline constexpr int StuckSurvivors = 11;
/// Ragdolls, corpse halves and debris.
inline constexpr int Debris = 12;
inline constexpr int KillZones = 13;
/// Triggers, and the walls that only pawns meet.
inline constexpr int PawnWalls = 14;
/// Falling loads and barrels.
inline constexpr int Loads = 15;
/// The hit boxes of sleepers and climbers, for shots only.
inline constexpr int HitBoxes = 20;
inline constexpr int MiniBosses = 23;
/// The last survivor, once bitten.
inline constexpr int BittenLastSurvivor = 24;

}  // namespace kavrel::PhysicsLayer
