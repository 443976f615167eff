#pragma once

namespace kavrel {

/// A stuck survivor stands in the level until one side or the other touches it.
enum class Team { SURVIVOR, ZOMBIE, STUCK_SURVIVOR };
inline constexpr int kTeamCount = 3;

enum class ShotType { RAYCAST, LASER, BALLOON, FIRE };
enum class EffectType { NONE, LASER, BALLOON, FIRE };
enum class SpawnType { DEFAULT, SLEEP, CLIMB };

}  // namespace kavrel
