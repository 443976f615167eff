/*
 * Measures in each frame how far the camera's near plane is under the water and uses that fraction
 * to blend fog, ambient light and sun colour. Wake stores the dry lighting and the main camera
 * first, because LateUpdate blends from the one and Immersion measures with the other.
 */
#include "framework/effects/WaterManager.h"

#include "framework/core/Singleton.h"
#include "framework/pools/MasterPool.h"
#include "kit/effects/ShaderProperties.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void WaterManager::Describe(Type<WaterManager>& type) {
    type.WakeOrder(1)
        .Field("WaterObject", &WaterManager::WaterObject)
        .Field("m_targetFog", &WaterManager::m_targetFog)
        .Field("m_sunLight", &WaterManager::m_sunLight)
        .Field("m_ambientLight", &WaterManager::m_ambientLight)
        .Field("m_splashFX", &WaterManager::m_splashFX);
}

void WaterManager::Wake() {
    SingletonHelper::InitSingleton<WaterManager>(this);
    const Rendering& rendering = World::Get<Rendering>();
    m_originalSunLight = rendering.sun->color;
    m_originalAmbientLight = rendering.atmosphere.ambient;
    m_camera = Camera::Main();
    MasterPool::RegisterObject(m_splashFX, true, 2);
}

void WaterManager::LateUpdate() {
    Rendering& rendering = World::Get<Rendering>();
    const float factor = WaterObject ? Immersion() : 0;
    if (WaterObject) rendering.globals.SetFloat(ShaderGlobals::UnderwaterFactor, factor);
    rendering.atmosphere.fogDensity = factor * m_targetFog;
    // The blend starts from the stored colour, not the current one, which already holds the last
    // frame's blend and would drift.
    rendering.atmosphere.ambient = Lerp(m_originalAmbientLight, m_ambientLight, factor);
    rendering.sun->color = Lerp(m_originalSunLight, m_sunLight, factor);
}

float WaterManager::Immersion() const {
    const SceneObject& eye = m_camera->Owner();
    const float halfHeight = std::tan(m_camera->fieldOfView / 2 * kDegToRad) * m_camera->nearClip;
    // The middle of the near plane's lower edge, in world space.
    const Vector3 bottom = eye.Position() + eye.Forward() * m_camera->nearClip - eye.Up() * halfHeight;
    const float slope = Dot(eye.Up(), WaterObject->Up());
    if (Approximately(slope, 0) || bottom.y > WaterObject->Position().y) return 0;
    // The depth along the water's normal, divided by the slope, becomes a distance along the
    // camera's own up. With a 90 degree view and a near clip of 0.5 the plane is 1 high, so a
    // level camera with its lower edge 0.25 under gives 0.25.
    return Clamp01(Dot(WaterObject->Position() - bottom, WaterObject->Up()) / slope / (2 * halfHeight));
}

}  // namespace kavrel::inline NarvLib
