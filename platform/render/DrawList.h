#pragma once

#include <optional>
#include <vector>

#include "platform/render/Material.h"

namespace kavrel {

class Mesh;
class Renderer;

/// The air and the light of a scene. The fog takes the colours of the sky material.
struct Atmosphere {
    Ref<Material> sky;
    Color ambient{0.68f, 0.71f, 0.79f};
    Color ambientGround{0.62f, 0.61f, 0.68f};
    /// Half of a colour is lost at a distance of 1 / density.
    float fogDensity = 0;
    /// Fog thickens from the top height to the bottom one. There is none when they are equal.
    float fogTop = 0;
    float fogBottom = 0;
};

/// All that one camera's picture depends on, besides the things in it.
struct View {
    Matrix4 viewProjection{1};
    Frustum frustum;
    Vector3 position{};
    Quaternion rotation = kNoRotation;
    bool invertCulling = false;
    std::optional<Color> clearColor;
    Atmosphere atmosphere;
    Vector3 toSun = kUp;
    Color sunColor = kBlack;
};

/// The draws of one camera, gathered first so that they can be sorted and like ones merged.
class DrawList {
public:
    void Reset(const View& view);
    const View& GetView() const { return m_view; }

    /// Sets how far away what is added next counts as being, in sorting.
    void SetDistance(float distance) { m_distance = distance; }
    void Add(Mesh& mesh, Material& material, const Matrix4& matrix, const InstanceValues& values);
    /// `pose` holds, for each joint, the matrix from the mesh's space to the world.
    void AddSkinned(Mesh& mesh, Material& material, std::span<const Matrix4> pose,
                    const InstanceValues& values);
    /// Has the renderer's `DrawCustom` called at this place in the order.
    void AddCustom(Renderer& renderer, int queue = Material::kBlendedQueue);
    void AddSky(Material& material);

    /// Clears the target's depth, and its colour if the view says so, and draws.
    void Draw(const gl::Target& target);
    /// Draws over what is in the bound target.
    void DrawItems();

private:
    /// As shaders/mesh.glsl reads it.
    struct Instance {
        Vector4 rows[3];
        InstanceValues values;
    };

    /// Draws that agree in this are merged, when they come next to each other.
    struct Look {
        uint64_t materialKey = 0;
        Ref<Mesh> mesh;
        unsigned variant = 0;
        bool mirrored = false;
        Ref<Renderer> custom;

        auto operator<=>(const Look&) const = default;
        bool operator==(const Look&) const = default;
    };

    struct Item {
        int queue;
        float farFirst;  ///< Zero unless the order matters to blending.
        Look look;
        float distance;
        uint32_t instance;
        Ref<Material> material;
    };

    struct Batch {
        const Item* first;
        size_t count;
    };

    void Push(Mesh& mesh, Material& material, const Instance& instance, unsigned variant, bool mirrored);
    void SortIntoBatches();
    void PublishView() const;
    void DrawBatch(const Batch& batch) const;

    View m_view;
    float m_distance = 0;
    std::vector<Item> m_items;
    std::vector<Instance> m_instances;
    std::vector<Instance> m_sortedInstances;
    std::vector<Batch> m_batches;
    std::vector<Vector4> m_poseTexels;
};

}  // namespace kavrel
