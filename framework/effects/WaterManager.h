#pragma once

#include "platform/base/Color.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {
class Camera;
class ParticleSystem;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// Makes the view look underwater as the main camera dips below a surface. It sets the fog and the lighting
/// in every frame, water or not, so it has no place in a scene with a fog of its own.
class WaterManager final : public Component {
public:
    static void Describe(Type<WaterManager>& type);

    /// The surface runs through it, facing its up.
    Ref<SceneObject> WaterObject;

private:
    void Wake() override;
    void LateUpdate() override;
    /// How much of the camera's near plane is under the surface, from 0 to 1.
    float Immersion() const;

    float m_targetFog = 0.015f;
    Color m_sunLight;
    Color m_ambientLight;
    Ref<ParticleSystem> m_splashFX;

    Ref<Camera> m_camera;
    Color m_originalSunLight;
    Color m_originalAmbientLight;
};

}  // namespace kavrel::inline NarvLib
