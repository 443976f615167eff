#pragma once

#include "platform/animation/AnimationClip.h"

namespace kavrel {

class SceneObject;

/// Plays clips on the scene objects at and under a root, and remembers how they rested before.
class ObjectPoser {
public:
    /// Finds the clip's objects, and logs those that are missing. Binding a clip again does nothing.
    void Bind(const AnimationClip& clip, SceneObject& root);
    /// Touches only what the two bound clips move. What just one of them moves blends with its resting value.
    void Apply(const ClipBlend& blend);

private:
    struct Slot {
        Ref<SceneObject> object;
        Channel::Property property;
        Vector4 rest;
        Vector4 ends[2];
        bool moved = false;
    };
    struct Binding {
        const AnimationClip* clip;
        std::vector<size_t> slots;
    };

    size_t SlotFor(Ref<SceneObject> object, Channel::Property property);
    void Sample(ClipBlend::Point point, int end);

    std::vector<Slot> m_slots;
    std::vector<Binding> m_bindings;
};

}  // namespace kavrel
