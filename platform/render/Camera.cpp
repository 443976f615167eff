/*
 * Turns camera components into matrices, picking rays and the View that a picture is drawn from.
 * Enabled cameras keep themselves in a list held by Rendering, in order of depth. Lights and the
 * environment leave their settings on a camera or on Rendering when they start up, and GetView
 * gathers them anew at each call, so it sees later changes to a light's colour or direction.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/assets/Assets.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/render/Texture.h"

namespace kavrel {
namespace {

/// What a light of intensity 1 adds to the ambient light.
constexpr float kSunShare = 0.42f;

// A point is in view when -w <= x, y, z <= w in clip space, so each plane is the last row of the
// matrix plus or minus one of the others: i = 0 gives w + x >= 0, i = 5 gives w - z >= 0. The
// transpose is there because glm indexes by column. Dividing by the normal's length makes plane
// distances true distances.
Frustum FrustumOf(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        const Vector4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = Length(Vector3(plane));
        frustum[i] = {Vector3(plane) / length, plane.w / length};
    }
    return frustum;
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::m_depth)
        .Field("layers", &Camera::layers)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("fog", &Camera::fog)
        .Field("targetTexture", &Camera::targetTexture);
}

Ref<Camera> Camera::Main() {
    // The list runs from the lowest depth up, so the first camera without a texture is the one
    // wanted.
    for (const Ref<Camera> camera : World::Get<Rendering>().m_cameras) {
        if (!camera->targetTexture) return camera;
    }
    return {};
}

void Camera::OnEnable() {
    std::vector<Ref<Camera>>& cameras = World::Get<Rendering>().m_cameras;
    // The upper bound puts a camera after those of equal depth, so that equals stay in the order
    // in which they were enabled. Depth is read here to find the place.
    cameras.insert(
        std::ranges::upper_bound(cameras, m_depth, {}, [](Ref<Camera> other) { return other->m_depth; }),
        this);
}

void Camera::OnDisable() { std::erase(World::Get<Rendering>().m_cameras, Ref(this)); }

Vector2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

Matrix4 Camera::Projection() const {
    // Rescales x by the aspect the matrix was made for over the present one, which leaves the
    // vertical view alone. A matrix set at an aspect of 2 and used at 1 has x doubled, so half the
    // width is seen and nothing looks squashed.
    if (m_customProjection) return ScaleMatrix({m_customAspect / Aspect(), 1, 1}) * *m_customProjection;
    if (orthographicSize <= 0)
        return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    const Vector2 half(orthographicSize * Aspect(), orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

void Camera::SetProjection(const Matrix4& projection) {
    m_customProjection = projection;
    m_customAspect = Aspect();
}

// The inverse of the camera's pose, built from rotation and position alone, so the scale of its
// object has no effect on the picture.
Matrix4 Camera::ViewProjection() const {
    const Quaternion back = Inverse(Owner().Rotation());
    return Projection() * PoseMatrix(back * -Owner().Position(), back, kOne);
}

Frustum Camera::FrustumPlanes() const { return FrustumOf(ViewProjection()); }

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Vector3 local = Inverse(Owner().Rotation()) * (point - Owner().Position());
    const Vector4 clip = Projection() * Vector4(local, 1);
    // With perspective, w is 0 for points in the camera's own plane, which have no place on the
    // screen. Points behind the camera do get pixels, and are told apart by a negative z.
    if (clip.w == 0) return kZero;
    return {(Vector2(clip) / clip.w * 0.5f + 0.5f) * PixelSize(), local.z};
}

Vector3 Camera::ScreenToWorld(Vector3 pixelsAndDistance) const {
    const Matrix4 projection = Projection();
    // Projecting the point straight ahead at this distance gives the w to undo, and any sideways
    // shift of the projection. That serves both kinds of camera: w is the distance with
    // perspective and 1 without. At a 90 degree field of view, a square picture and a distance of
    // 10, the right edge is clip 1 * 10, hence x = 10.
    const Vector4 onAxis = projection * Vector4(0, 0, pixelsAndDistance.z, 1);
    const Vector2 clip = (Vector2(pixelsAndDistance) / PixelSize() * 2.f - 1.f) * onAxis.w;
    const Vector2 local = (clip - Vector2(onAxis)) / Vector2(projection[0].x, projection[1].y);
    return Owner().Position() + Owner().Rotation() * Vector3(local, pixelsAndDistance.z);
}

Ray Camera::ScreenToRay(Vector2 pixels) const {
    // Takes the direction from two points under the same pixel, so it holds without perspective
    // too, where all rays are parallel.
    const Vector3 near = ScreenToWorld({pixels, nearClip});
    return {near, Normalized(ScreenToWorld({pixels, nearClip + 100}) - near)};
}

void Camera::Render() { World::Get<Rendering>().RunCamera(*this, false); }

View Camera::GetView() const {
    const Rendering& rendering = World::Get<Rendering>();
    View view{ViewProjection(), {}, Owner().Position(), Owner().Rotation(), rendering.invertCulling};
    view.frustum = FrustumOf(view.viewProjection);
    view.atmosphere = rendering.atmosphere;
    if (!fog) view.atmosphere.fogDensity = view.atmosphere.fogTop = view.atmosphere.fogBottom = 0;
    // Stays empty when only depth is to be cleared, or when a sky material will paint the
    // background.
    if (clear == Clear::Color || (clear == Clear::Sky && !view.atmosphere.sky)) view.clearColor = background;

    // The camera's own light goes before the sun even while it is inactive; the view then keeps
    // its black sun colour.
    const Ref<Light> light = m_ownLight ? m_ownLight : rendering.sun;
    if (light && light->IsActiveAndEnabled()) {
        view.toSun = -light->Owner().Forward();
        view.sunColor = light->color * (light->intensity * kSunShare);
    }
    return view;
}

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

void Light::OnEnable() {
    const Ref<Camera> camera = Owner().GetComponentInParent<Camera>();
    (camera ? camera->m_ownLight : World::Get<Rendering>().sun) = this;
}

void Environment::Describe(Type<Environment>& type) {
    type.Field("sky", &Environment::m_sky)
        .Field("ambient", &Environment::m_ambient)
        .Field("ambientGround", &Environment::m_ambientGround)
        .Field("fogDensity", &Environment::m_fogDensity)
        .Field("fogTop", &Environment::m_fogTop)
        .Field("fogBottom", &Environment::m_fogBottom);
}

// Replaces the whole atmosphere, so the environment created last decides it.
void Environment::OnCreated() {
    const Ref<Material> sky = m_sky ? m_sky : Assets::Load<Material>("materials/sky");
    World::Get<Rendering>().atmosphere = {sky,          m_ambient, m_ambientGround,
                                          m_fogDensity, m_fogTop,  m_fogBottom};
}

}  // namespace kavrel
