/*
 * Runs the cameras, gathers what each one sees into a draw list and brings the finished picture to
 * the screen. For each camera the watched renderers are culled and told, then the scene is drawn,
 * or, for a camera with a target texture, the list is left waiting with that texture until a
 * picture is made. Without pixels the scene is not drawn, but events and visibility are kept up.
 * DrawOverlays() copies the scene to the screen, so it has to follow RunCameras().
 */
#include "platform/render/Rendering.h"

#include "platform/assets/Assets.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Context.h"
#include "platform/scene/Time.h"

namespace kavrel {
namespace {

/// After whatever else the end of a frame holds, such as laying out the debug GUI.
constexpr int kLast = 1000;

Ref<Mesh> MeshOf(std::string name, MeshData data) {
    const Ref<Mesh> mesh = Assets::Create<Mesh>(std::move(name));
    mesh->Edit() = std::move(data);
    return mesh;
}

}  // namespace

Rendering::Rendering()
    : System(kLast), m_quad(MeshOf("Quad", MeshData::Quad())), m_cube(MeshOf("Cube", MeshData::Cube())) {}
Rendering::~Rendering() = default;

float Rendering::ShaderTime() { return static_cast<float>(Time::Now()); }

// The renderer remembers its place in each list, which spares Delist() a search.
void Rendering::Enlist(Renderer& renderer) {
    renderer.m_listIndex = m_renderers.size();
    m_renderers.push_back(&renderer);
    if (!renderer.m_watchers) return;
    renderer.m_watchedIndex = m_watched.size();
    m_watched.push_back(&renderer);
}

void Rendering::Delist(Renderer& renderer) {
    const auto remove = [&](std::vector<Renderer*>& list, size_t Renderer::*index) {
        const size_t place = renderer.*index;
        // An unwatched renderer's m_watchedIndex is still 0, where another may stand, so the entry
        // itself is compared. This also makes delisting twice harmless.
        if (place >= list.size() || list[place] != &renderer) return;
        // The last entry fills the gap: taking A out of [A, B, C] leaves [C, B], and C's index
        // becomes 0. The lists therefore keep no particular order.
        list[place] = list.back();
        list[place]->*index = place;
        list.pop_back();
    };
    remove(m_renderers, &Renderer::m_listIndex);
    remove(m_watched, &Renderer::m_watchedIndex);
}

const gl::Target& Rendering::SceneTarget() {
    if (!m_sceneTarget || m_sceneTarget->Width() != Screen::Width() ||
        m_sceneTarget->Height() != Screen::Height()) {
        m_sceneTarget = std::make_unique<gl::Target>(Screen::Width(), Screen::Height(), true, samples);
    }
    return *m_sceneTarget;
}

void Rendering::RunCameras(bool pixels) {
    if (pixels) {
        globals.SetFloat("_Time", ShaderTime());
        SceneTarget().Bind();
        gl::ClearColor(kBlack);
    }
    // Handlers that add or remove cameras change m_cameras, not the list being walked.
    m_cameraOrder = m_cameras;
    for (const Ref<Camera> camera : m_cameraOrder) {
        if (camera->IsActiveAndEnabled()) Guarded(*camera, [&] { RunCamera(*camera, pixels); });
    }
    UpdateVisibility();
}

void Rendering::RunCamera(Camera& camera, bool pixels) {
    const View view = camera.GetView();
    // This camera's entries in m_toTell begin here and are cut off again at the end, so a run
    // started from within a handler leaves the outer one's entries alone.
    const size_t first = m_toTell.size();
    for (Renderer* renderer : m_watched) {
        if (!camera.layers.Contains(renderer->Owner().Layer())) continue;
        if (!Intersects(view.frustum, renderer->WorldBounds())) continue;
        // Collected over all cameras until UpdateVisibility() reads and clears it.
        renderer->m_seen = true;
        m_toTell.emplace_back(renderer);
    }
    const auto tell = [&](Event<Camera&> Renderer::Watchers::*event) {
        // Goes by index, since a handler may make m_toTell grow and move.
        for (size_t i = first; i < m_toTell.size(); ++i) {
            Renderer& renderer = *m_toTell[i];
            Guarded(renderer, [&] { ((*renderer.m_watchers).*event)(camera); });
        }
    };

    tell(&Renderer::Watchers::OnWillRender);
    if (RenderTexture* texture = camera.targetTexture.Get()) {
        Gather(camera, view, *texture->m_waiting);
        texture->m_isWaiting = true;
        // Gather() starts the texture's list afresh, so of several runs before the next drawing
        // only the last counts, and one entry here is enough.
        if (std::ranges::count(m_waitingTextures, Ref(texture)) == 0) m_waitingTextures.emplace_back(texture);
    } else if (pixels) {
        // Comes first, since the scene may show these textures.
        DrawWaitingTextures();
        Gather(camera, view, m_list);
        m_list.Draw(SceneTarget());
        // DrawNow() works only from here until the camera's OnPostRender is over, while this
        // camera's view is still in m_list.
        m_canDrawNow = true;
    }
    tell(&Renderer::Watchers::OnRendered);
    m_toTell.resize(first);
    Guarded(camera, camera.OnPostRender);
    m_canDrawNow = false;
}

void Rendering::Gather(const Camera& camera, const View& view, DrawList& list) const {
    list.Reset(view);
    for (size_t i = 0; i < m_renderers.size(); ++i) {
        Renderer& renderer = *m_renderers[i];
        if (!camera.layers.Contains(renderer.Owner().Layer())) continue;
        const Bounds bounds = renderer.WorldBounds();
        if (!Intersects(view.frustum, bounds)) continue;
        // A centre 10 away with a bias of -2 is sorted as if it were 8 away.
        list.SetDistance(Distance(bounds.center, view.position) + renderer.sortBias);
        Guarded(renderer, [&] { renderer.Submit(list); });
    }
    if (camera.clear == Camera::Clear::Sky && atmosphere.sky) list.AddSky(*atmosphere.sky);
}

const gl::Target& Rendering::Easel(int width, int height, int sampleCount) {
    // One target is kept for each size and sample count; a new key makes an empty slot, which the
    // next line fills.
    std::unique_ptr<gl::Target>& easel = m_easels[{width, height, sampleCount}];
    if (!easel) easel = std::make_unique<gl::Target>(width, height, true, sampleCount);
    return *easel;
}

void Rendering::DrawWaitingTextures() {
    for (const Ref<RenderTexture> texture : m_waitingTextures) {
        // A texture may have been destroyed while it waited.
        if (texture) texture->DrawWaiting();
    }
    m_waitingTextures.clear();
}

void Rendering::UpdateVisibility() {
    std::erase_if(m_waitingTextures, [](Ref<RenderTexture> texture) { return !texture; });
    m_toTell.clear();
    for (Renderer* renderer : m_watched) {
        // The changes are collected before anyone is told, because handlers can enable or disable
        // renderers and so alter m_watched.
        if (std::exchange(renderer->m_seen, false) != renderer->m_visible) m_toTell.emplace_back(renderer);
    }
    for (size_t i = 0; i < m_toTell.size(); ++i) {
        Renderer& renderer = *m_toTell[i];
        // An earlier handler may have disabled this one, and OnDisable() has then hidden it
        // already; flipping the flag would show it again.
        if (renderer.IsActiveAndEnabled())
            Guarded(renderer, [&] { renderer.SetVisible(!renderer.m_visible); });
    }
    m_toTell.clear();
}

void Rendering::DrawNow(Mesh& mesh, Material& material, const Matrix4& matrix) {
    if (!m_canDrawNow) return;
    // Empties the list but keeps the view of the camera just drawn.
    m_list.Reset(m_list.GetView());
    m_list.Add(mesh, material, matrix, material.Instanced());
    m_list.DrawItems();
}

void Rendering::DrawOverlays() {
    DrawWaitingTextures();
    const gl::Target& screen = gl::Context::ScreenTarget();
    SceneTarget().CopyTo(screen);
    screen.Bind();
    OnDrawOverlay();
    // Bound again in case an overlay's handler has bound another target.
    screen.Bind();
    OnDrawDebugOverlay();
    gl::Context::ReportErrors();
}

void Rendering::EndFrame() {
    if (drawsEveryFrame) DrawOverlays();
}

// Runs the cameras itself, so their events are raised once more, and works even when
// drawsEveryFrame is off.
Bitmap Rendering::Screenshot() {
    RunCameras(true);
    DrawOverlays();
    Bitmap picture = gl::Context::ScreenTarget().Read();
    // Blending can leave other alpha values in the target; the picture is made opaque.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace kavrel
