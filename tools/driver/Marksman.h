#pragma once

#include <deque>

#include "platform/scene/SceneObject.h"

namespace kavrel {

class Interactible;
class RandomSource;

/// How quick and how steady a player is.
struct Skill {
    /// How old what it acts on is.
    float reactionSeconds;
    float screenWidthsPerSecond;
    /// How far from the target, in the world, the aim strays at most.
    float wander;

    /// A decent player.
    static const Skill kAim;
    /// One who plays for the first time.
    static const Skill kNovice;
};

/// Plays a level as a human might: it acts on what it saw a moment ago, and only by dragging one finger at a
/// finger's speed.
class Marksman {
public:
    /// `random` moves a wandering aim, and must outlive it.
    Marksman(const Skill& skill, RandomSource& random);

    /// Call once before each frame.
    void Play();
    void LetGo();

private:
    struct Sighting {
        Vector3 position{};
        Vector3 velocity{};
    };

    std::optional<Sighting> Look() const;
    std::optional<Sighting> ElementToShoot() const;
    static std::optional<Sighting> ClosestThreat();
    void DragTowards(Vector2 aimPoint);
    /// Where the aim strays to now, in the camera's plane.
    Vector3 Stray();

    Skill m_skill;
    RandomSource& m_random;
    /// In the unit disc: where the aim strays now, and where it is heading.
    Vector2 m_stray{};
    Vector2 m_strayGoal{};

    /// The level's, found at the first look.
    std::optional<std::vector<Ref<Interactible>>> m_elements;
    /// One for each frame, oldest first.
    std::deque<std::optional<Sighting>> m_sightings;
    std::optional<Vector2> m_finger;
};

}  // namespace kavrel
