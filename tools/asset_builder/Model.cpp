/*
 * Places a model's nodes in its space and merges their meshes into one skin. Parents come before
 * their children in the list, so a single forward pass can chain each local matrix onto its
 * parent's finished one.
 */
#include "tools/asset_builder/Model.h"

#include <utility>

namespace kavrel::builder {

std::vector<Pose> Model::RestPoses() const {
    std::vector<Pose> poses;
    for (const Node& node : nodes) poses.push_back(node.rest);
    return poses;
}

std::vector<Matrix4> Model::Matrices(const std::vector<Pose>& poses) const {
    std::vector<Matrix4> matrices;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Matrix4 local = PoseMatrix(poses[i].position, poses[i].rotation, poses[i].scale);
        matrices.push_back(nodes[i].parent < 0 ? local : matrices[nodes[i].parent] * local);
    }
    return matrices;
}

void Model::Skin(const std::string& name) {
    const std::vector<Matrix4> matrices = Matrices(RestPoses());
    Node skin{.name = name, .material = nodes.at(0).material};
    for (int bone = 0; bone < std::ssize(nodes); ++bone) {
        const Mesh mesh = std::exchange(nodes[bone].mesh, {});
        const auto first = static_cast<uint32_t>(skin.mesh.vertices.size());
        // Shifted past the vertices merged so far: after 24 of them, a mesh's index 2 becomes 26.
        for (const uint32_t index : mesh.indices) skin.mesh.indices.push_back(first + index);
        for (const Vertex& vertex : mesh.vertices) {
            // With a fourth component of 1 a position takes on the bone's translation; with 0 a
            // normal is left free of it.
            skin.mesh.vertices.push_back({matrices[bone] * Vector4(vertex.position, 1),
                                          matrices[bone] * Vector4(vertex.normal, 0), vertex.color, bone});
        }
    }
    nodes.push_back(std::move(skin));
    isSkinned = true;
}

}  // namespace kavrel::builder
