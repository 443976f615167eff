#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"

// A model on its way from its source to its file, in the game's own space.
namespace kavrel::builder {

inline constexpr int kFramesPerSecond = 30;

struct Vertex {
    Vector3 position{};
    Vector3 normal{};
    /// Its alpha is how much the material's colour tints the vertex.
    Vector4 color{};
    /// In a skin, the one node that moves the vertex.
    int bone = 0;

    bool operator==(const Vertex&) const = default;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

struct Pose {
    Vector3 position{};
    Quaternion rotation = kNoRotation;
    Vector3 scale = kOne;
};

struct Node {
    std::string name;
    /// Comes before its children; -1 at the top.
    int parent = -1;
    Pose rest;
    std::string material;
    Mesh mesh;
};

struct Clip {
    enum Channel { kMove = 1, kTurn = 2, kScale = 4 };

    std::string name;
    float length = 0;
    bool loops = false;
    /// The name and the second of each.
    std::vector<std::pair<std::string, float>> events;
    /// Every node's pose at evenly spaced moments, both ends included.
    std::vector<std::vector<Pose>> frames;
};

struct Model {
    std::vector<Node> nodes;
    /// The last node holds the only mesh, and all others are its bones.
    bool isSkinned = false;
    std::vector<Clip> clips;
    /// Per node, the channels that any clip drives. Every clip sets them all, so none inherits another's
    /// pose.
    std::vector<int> channels;

    std::vector<Pose> RestPoses() const;
    /// From each node's space to the model's.
    std::vector<Matrix4> Matrices(const std::vector<Pose>& poses) const;
    /// Merges all meshes into one new node, each vertex bound to the node that it came from.
    void Skin(const std::string& name);
};

}  // namespace kavrel::builder
