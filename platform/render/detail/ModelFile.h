#pragma once

#include <filesystem>
#include <optional>

#include "platform/animation/Keyframes.h"
#include "platform/render/MeshData.h"

namespace kavrel {

/// What a glTF file holds, turned into our left-handed space.
struct ModelFile {
    struct Node {
        std::string name;
        LocalPose pose;
        std::vector<int> children;
        int mesh = -1;
    };

    struct Shape {
        std::string name;
        std::string material;  ///< Empty when it names none.
        MeshData data;
        std::vector<Joint> joints;
    };

    struct Clip {
        std::string name;
        bool loop = false;
        float frameRate = 30;
        std::vector<Channel> channels;
        std::vector<AnimationEvent> events;
    };

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Shape> meshes;
    std::vector<Clip> clips;

    /// Throws a DataError.
    static ModelFile Read(const std::filesystem::path& file);
};

}  // namespace kavrel
