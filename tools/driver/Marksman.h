#pragma once

#include <deque>

#include "platform/scene/SceneObject.h"

namespace kavrel {

class Interactible;

/// Plays a level as a decent human might: it acts on what it saw a quarter of a second ago, and only by
/// dragging one finger at a finger's speed.
class Marksman {
public:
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

    /// The level's, found at the first look.
    std::optional<std::vector<Ref<Interactible>>> m_elements;
    /// One for each frame, oldest first.
    std::deque<std::optional<Sighting>> m_sightings;
    std::optional<Vector2> m_finger;
};

}  // namespace kavrel
