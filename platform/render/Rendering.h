#pragma once

#include <array>
#include <map>

#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/scene/World.h"

namespace kavrel {

class Camera;
class Light;
class RenderTexture;

/// Runs the cameras once a frame. Culling and callbacks always happen; pixels are drawn only on request.
class Rendering final : public System {
public:
    Rendering();
    ~Rendering() override;

    /// Draws things as they stand, without running a frame.
    Bitmap Screenshot();
    /// For a camera's OnPostRender: draws at once into its picture, if the frame has one.
    void DrawNow(Mesh& mesh, Material& material, const Matrix4& matrix);
    /// Seconds of game time, as shaders read them from _Time.
    static float ShaderTime();
    Mesh& Quad() const { return *m_quad; }
    Mesh& Cube() const { return *m_cube; }

    /// On when there is a window.
    bool drawsEveryFrame = false;
    /// Between these, the cameras draw pixels in every frame, window or not: for what times the drawing
    /// itself. Each call to the first needs one to the second.
    void RequestPixels() { ++m_pixelRequests; }
    void ReleasePixels() { --m_pixelRequests; }
    /// For a projection that mirrors the picture.
    bool invertCulling = false;
    int samples = 4;
    Atmosphere atmosphere;
    Ref<Light> sun;
    /// Seen by every shader whose material lacks the name.
    ShaderValues globals;

    /// Raised in this order when pixels are drawn, after all cameras, with the screen as the bound target.
    Event<> OnDrawOverlay;
    Event<> OnDrawDebugOverlay;

private:
    friend Camera;
    friend Renderer;
    friend class RenderTexture;

    void Render() override { RunCameras(drawsEveryFrame || m_pixelRequests > 0); }
    void EndFrame() override;

    void Enlist(Renderer& renderer);
    void Delist(Renderer& renderer);
    void RunCameras(bool pixels);
    void RunCamera(Camera& camera, bool pixels);
    void Gather(const Camera& camera, const View& view, DrawList& list) const;
    void DrawWaitingTextures();
    void UpdateVisibility();
    void DrawOverlays();
    const gl::Target& SceneTarget();
    /// Where render textures of one size are drawn in turn, so that each keeps only its finished pixels.
    const gl::Target& Easel(int width, int height, int sampleCount);

    std::vector<Ref<Camera>> m_cameras;
    std::vector<Ref<Camera>> m_cameraOrder;
    std::vector<Renderer*> m_renderers;
    std::vector<Renderer*> m_watched;
    std::vector<Ref<Renderer>> m_toTell;
    std::vector<Ref<RenderTexture>> m_waitingTextures;
    Ref<Mesh> m_quad;
    Ref<Mesh> m_cube;
    DrawList m_list;
    std::unique_ptr<gl::Target> m_sceneTarget;
    std::map<std::array<int, 3>, std::unique_ptr<gl::Target>> m_easels;
    bool m_canDrawNow = false;
    int m_pixelRequests = 0;
};

}  // namespace kavrel
