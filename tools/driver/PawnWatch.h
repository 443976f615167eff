#pragma once

#include <map>

#include "platform/scene/SceneObject.h"

namespace kavrel {

class Collider;
class Pawn;

/// Looks at every living pawn every fourth frame of a level, for one that stands still although it means to
/// move, and for one that goes through a floor or a wall. It only looks; the game never knows.
class PawnWatch {
public:
    /// Call after each frame; it looks every few. Outside a level, and once the end view has begun, it
    /// forgets what it saw.
    void Look();

    int StuckCount = 0;
    int FallenCount = 0;
    /// One line for each case, in the order they were seen: the pawn, where it was, and the level.
    std::vector<std::string> Reports;

private:
    struct Track {
        /// The middle of its capsule at the last look.
        Vector3 center{};
        /// Where it was when it last moved on, and for how long it has hardly moved since.
        Vector3 anchor{};
        float stillSeconds = 0;
        /// The last solid surface under its feet, and the height of that surface.
        Ref<Collider> floor;
        float footing = 0;
        /// The look in which it was last seen.
        int64_t lastLook = 0;
        bool reportedStuck = false;
        bool reportedFallen = false;
    };

    void Follow(const Pawn& pawn, Track& track);
    void CheckStill(const Pawn& pawn, Track& track);
    void CheckPassage(const Pawn& pawn, Track& track, Vector3 center);
    void CheckFooting(const Pawn& pawn, Track& track, Vector3 center);
    void Report(const Pawn& pawn, std::string_view what, bool& reported, int& count);

    std::map<Ref<Pawn>, Track> m_tracks;
    int64_t m_look = 0;
    int64_t m_frame = 0;
    /// Game time since the last look.
    float m_sinceLook = 0;
};

}  // namespace kavrel
