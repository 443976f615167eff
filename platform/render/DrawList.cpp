/*
 * Gathers one camera's draws, sorts them, and issues like ones as single instanced calls. Between
 * Reset and Draw, the Add methods append an Item for sorting and an Instance for the GPU, and
 * skinned poses go into a shared array of texels. Drawing sorts the items, copies the instances
 * into the same order, uploads both arrays once, and then draws batch by batch. The GPU buffers
 * live in Uploads, which all lists share, so each list overwrites what the one before it uploaded.
 */
#include "platform/render/DrawList.h"

#include <bit>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Rendering.h"
#include "platform/render/gl/Program.h"

namespace kavrel {
namespace {

/// Room for the three texels of each of 256 joints.
constexpr size_t kPoseRow = 768;

// The byte offsets follow the layout of Instance: its three rows first, then the InstanceValues. A
// change to either struct has to be matched here.
constexpr gl::Attribute kInstanceAttributes[] = {{5, 4, gl::Attribute::Float, 0},
                                                 {6, 4, gl::Attribute::Float, 16},
                                                 {7, 4, gl::Attribute::Float, 32},
                                                 {8, 4, gl::Attribute::Float, 48},
                                                 {9, 4, gl::Attribute::Float, 64}};

/// What the list being drawn has handed to the GPU.
struct Uploads : System {
    gl::Buffer instances{gl::Buffer::Kind::Vertices};
    std::optional<gl::Texture> poses;

    // Pads to whole rows, since the upload is a full rectangle: 800 texels become 2 rows, or 1536.
    // The texture grows to a power of two, 5 rows making it 8 high, so that a slowly growing crowd
    // seldom reallocates it.
    void WritePoses(std::vector<Vector4>& texels) {
        const size_t rows = (texels.size() + kPoseRow - 1) / kPoseRow;
        texels.resize(rows * kPoseRow);
        if (!poses || static_cast<size_t>(poses->Height()) < rows) {
            poses.emplace(kPoseRow, std::bit_ceil(rows), gl::Format::Rgba32F, nullptr, gl::Filter::Nearest);
        }
        poses->Write(0, 0, kPoseRow, static_cast<int>(rows), texels.data());
    }
};

Vector4 RowOf(const Matrix4& matrix, int row) {
    return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

// A negative determinant means the matrix turns the mesh inside out, which reverses the winding of
// its triangles.
bool Mirrors(const Matrix4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

// Holds the density, the inverse depth of the fog layer, and the camera's height as a fraction of
// that layer. With the top at -3, the bottom at -26 and the camera at 20, the fraction is 46 / 23
// = 2. Equal heights give 0 and 1 instead of dividing by zero.
Vector4 FogTerms(const View& view) {
    const Atmosphere& air = view.atmosphere;
    const float depth = air.fogTop - air.fogBottom;
    if (depth <= 0) return {air.fogDensity, 0, 1, 0};
    return {air.fogDensity, 1 / depth, (view.position.y - air.fogBottom) / depth, 0};
}

}  // namespace

void DrawList::Reset(const View& view) {
    m_view = view;
    m_items.clear();
    m_instances.clear();
    m_poseTexels.clear();
}

void DrawList::Push(Mesh& mesh, Material& material, const Instance& instance, unsigned variant,
                    bool mirrored) {
    if (mesh.BlendsJoints()) variant |= Material::kTwoJoints;
    if (instance.values.numbers.x < 1) variant |= Material::kDissolving;
    // A distance that is not a number would break the sort.
    const float distance = std::isnan(m_distance) ? 0 : m_distance;
    // Sorted materials get a negative distance, so that 10 comes before 2. The rest share a zero,
    // which lets the look group them for merging.
    m_items.push_back({material.Queue(), material.IsSorted() ? -distance : 0,
                       Look{material.BatchKey(), mesh, variant, mirrored}, distance,
                       static_cast<uint32_t>(m_instances.size()), material});
    m_instances.push_back(instance);
}

void DrawList::Add(Mesh& mesh, Material& material, const Matrix4& matrix, const InstanceValues& values) {
    Push(mesh, material, {{RowOf(matrix, 0), RowOf(matrix, 1), RowOf(matrix, 2)}, values}, 0,
         Mirrors(matrix));
}

void DrawList::AddSkinned(Mesh& mesh, Material& material, std::span<const Matrix4> pose,
                          const InstanceValues& values) {
    // A pose never runs over the end of a row, so a shader can step along x alone. With 760 texels
    // in use, 4 joints need 12 but only 8 are left, so those are padded and the pose starts at (0,
    // 1). A pose must have at least one joint and at most 256.
    const size_t room = kPoseRow - m_poseTexels.size() % kPoseRow;
    if (pose.size() * 3 > room) m_poseTexels.resize(m_poseTexels.size() + room);
    const Vector4 start(m_poseTexels.size() % kPoseRow, m_poseTexels.size() / kPoseRow, 0, 0);
    for (const Matrix4& joint : pose) {
        for (int row = 0; row < 3; ++row) m_poseTexels.push_back(RowOf(joint, row));
    }
    // The first joint stands for all of them in deciding which way the triangles face.
    Push(mesh, material, {{start}, values}, Material::kSkinned, Mirrors(pose.front()));
}

void DrawList::AddCustom(Renderer& renderer, int queue) {
    m_items.push_back({queue, -m_distance, Look{.custom = renderer}, m_distance,
                       static_cast<uint32_t>(m_instances.size())});
    // A blank that is never read by a mesh, but keeps one instance per item, as the offsets in
    // DrawBatch require.
    m_instances.emplace_back();
}

void DrawList::AddSky(Material& material) {
    Add(World::Get<Rendering>().Cube(), material, Matrix4(1), {});
    m_items.back().queue = Material::kSkyQueue;
}

void DrawList::SortIntoBatches() {
    // Distance to blending comes before look, so merging never upsets the order of see-through
    // things. The instance number settles ties, which keeps the order the same from frame to
    // frame.
    std::ranges::sort(m_items, {}, [](const Item& i) {
        return std::tie(i.queue, i.farFirst, i.look, i.distance, i.instance);
    });
    m_batches.clear();
    m_sortedInstances.clear();
    for (const Item& item : m_items) {
        // Batches point into m_items, so the items must not be added to or sorted again before the
        // drawing is done.
        if (m_batches.empty() || m_batches.back().first->look != item.look) m_batches.push_back({&item, 0});
        ++m_batches.back().count;
        m_sortedInstances.push_back(m_instances[item.instance]);
    }
    // What is near hides what is far, which then need not be shaded.
    const auto blended =
        std::ranges::find_if(m_batches, [](const Batch& b) { return b.first->queue >= Material::kSkyQueue; });
    // Only whole batches move here; their items and instances stay put, so each batch is still one
    // unbroken run. From the sky onwards the order is left as it was.
    std::ranges::sort(m_batches.begin(), blended, {}, [](const Batch& b) {
        return std::tie(b.first->queue, b.first->distance, b.first->instance);
    });
}

void DrawList::PublishView() const {
    ShaderValues& globals = World::Get<Rendering>().globals;
    const Atmosphere& air = m_view.atmosphere;
    globals.SetVector("_CameraPosition", {m_view.position, 1});
    globals.SetVector("_ToSun", {m_view.toSun, 0});
    globals.SetColor("_SunColor", m_view.sunColor);
    globals.SetColor("_AmbientSky", air.ambient);
    globals.SetColor("_AmbientGround", air.ambientGround);
    globals.SetVector("_Fog", FogTerms(m_view));
    for (const NameId name : {NameId("_SkyTop"), NameId("_SkyHorizon"), NameId("_SkyBottom")}) {
        // Without a sky material the fog fades into the clear colour, or into white if there is
        // none.
        globals.SetColor(name, air.sky ? air.sky->GetColor(name) : m_view.clearColor.value_or(kWhite));
    }
}

void DrawList::DrawBatch(const Batch& batch) const {
    const Item& item = *batch.first;
    if (item.look.custom) return item.look.custom->DrawCustom(m_view);
    if (!item.look.mesh || !item.material) return;

    const Uploads& uploads = World::Get<Uploads>();
    // A mirrored mesh in a view with inverted culling is flipped twice, which cancels out; hence
    // the inequality.
    const gl::Program& program =
        item.material->Use(item.look.variant, item.look.mirrored != m_view.invertCulling);
    program.Set("_ViewProjection", m_view.viewProjection);
    if (const auto* poses = program.Find("_Poses")) uploads.poses->Bind(poses->textureUnit);

    const gl::VertexArray& triangles = item.look.mesh->Gpu();
    // An item's place in m_items is also its instance's place in the buffer: a batch that begins
    // at item 5 reads from 5 * sizeof(Instance).
    const auto offset = static_cast<size_t>(batch.first - m_items.data()) * sizeof(Instance);
    triangles.SetInstances(uploads.instances, offset, sizeof(Instance), kInstanceAttributes);
    triangles.Draw(0, item.look.mesh->Data().indices.size(), batch.count);
}

void DrawList::Draw(const gl::Target& target) {
    target.Bind();
    if (m_view.clearColor) gl::ClearColor(*m_view.clearColor);
    gl::ClearDepth();
    PublishView();
    DrawItems();
}

// Sorting comes first because it fills the array that is uploaded. The shader globals are not set
// here, so when this is called without Draw they hold whatever was published last.
void DrawList::DrawItems() {
    SortIntoBatches();
    Uploads& uploads = World::Get<Uploads>();
    uploads.instances.Write(m_sortedInstances);
    if (!m_poseTexels.empty()) uploads.WritePoses(m_poseTexels);
    for (const Batch& batch : m_batches) DrawBatch(batch);
}

}  // namespace kavrel
