#pragma once

#include "platform/render/DrawList.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

class Light;
class RenderTexture;

/// Looks along its object's +z. While enabled it draws once a frame, lower depths first.
class Camera final : public Component {
public:
    enum class Clear { Sky, Color, Depth };

    static void Describe(Type<Camera>& type);
    /// The enabled camera of the lowest depth that draws to the screen, or empty.
    static Ref<Camera> Main();

    Vector2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Matrix4 Projection() const;
    /// Holds, whatever the field of view, until it is reset. It still follows the shape of the screen.
    void SetProjection(const Matrix4& projection);
    void ResetProjection() { m_customProjection.reset(); }
    Frustum FrustumPlanes() const;

    /// Pixels from the bottom left, and as z the distance in front of the camera.
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 pixelsAndDistance) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vector2 pixels) const;

    /// Takes a picture into `targetTexture` now, enabled or not.
    void Render();

    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Half the height of the picture of a camera without perspective; 0 for one with.
    float orthographicSize = 0;
    LayerMask layers = LayerMask::All();
    Clear clear = Clear::Sky;
    Color background = kBlack;
    bool fog = true;
    Ref<RenderTexture> targetTexture;

    Event<> OnPostRender;

private:
    friend Light;
    friend class Rendering;

    void OnEnable() override;
    void OnDisable() override;
    Matrix4 ViewProjection() const;
    View GetView() const;

    float m_depth = 0;
    std::optional<Matrix4> m_customProjection;
    float m_customAspect = 1;
    Ref<Light> m_ownLight;
};

/// Shines along its object's +z. Under a camera it lights that camera's pictures; elsewhere it is the sun.
class Light final : public Component {
public:
    static void Describe(Type<Light>& type);

    Color color{1, 0.94f, 0.8f};
    /// At 1, a white face turned to the light is just white in the default ambient light.
    float intensity = 1;

private:
    void OnEnable() override;
};

/// Gives the scene its sky, ambient light and fog.
class Environment final : public Component {
public:
    static void Describe(Type<Environment>& type);

private:
    void OnCreated() override;

    Ref<Material> m_sky;
    Color m_ambient = Atmosphere().ambient;
    Color m_ambientGround = Atmosphere().ambientGround;
    float m_fogDensity = 0.008f;
    float m_fogTop = -3;
    float m_fogBottom = -26;
};

}  // namespace kavrel
