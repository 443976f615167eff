#pragma once

#include <span>

#include "platform/animation/Keyframes.h"
#include "platform/assets/Asset.h"
#include "platform/render/MeshData.h"

namespace kavrel {

class Json;
class Mesh;

/// Keyframes for objects or joints that it knows by name: from a model, or written as JSON.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);
    /// Data may refer to a clip, name one of `model`, or write one in place.
    static Ref<AnimationClip> Resolve(const Json& json, const std::string& name, std::string_view model);

    /// Seconds; above 0.
    float Length() const { return m_length; }
    int FrameCount() const { return std::max(RoundToInt(m_length * frameRate), 1); }
    /// Where in the clip it is after so many passes: a loop wraps, any other clip holds its end.
    float SecondsAt(double passes) const;
    /// Writes what the clip moves into `pose`, which has a place for each of the mesh's joints.
    void Sample(float seconds, Mesh& mesh, std::span<LocalPose> pose) const;

    bool loop = false;
    float frameRate = 30;
    std::vector<Channel> channels;
    /// In order of time.
    std::vector<AnimationEvent> events;

private:
    void OnLoaded() override;
    const std::vector<int>& JointsIn(Mesh& mesh) const;

    float m_length = 0;
    mutable std::vector<std::pair<Ref<Mesh>, std::vector<int>>> m_jointsByMesh;
};

/// A moment of an animation: a clip, perhaps still fading in over another. No clip means the resting pose.
struct ClipBlend {
    struct Point {
        const AnimationClip* clip = nullptr;
        float seconds = 0;
    };

    Point current;
    Point previous;
    float weight = 1;  ///< Of `current`.
};

}  // namespace kavrel
