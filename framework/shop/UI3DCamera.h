#pragma once

#include "framework/core/Singleton.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {
class Camera;
class Light;
class RenderTexture;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// Takes pictures of models for the UI. It stands at the origin, looking along +z, with its camera disabled.
class UI3DCamera final : public Component {
public:
    static void Describe(Type<UI3DCamera>& type);

    /// Puts a model on this camera's layer and deactivates it: it is active only while `Render` looks at it.
    void InitObject(Ref<SceneObject> go, bool disableComponents) const;
    /// Turns the model on by one frame's worth of degrees, in real time. A mirrored level does not affect it.
    void Render(Ref<SceneObject> obj, Ref<RenderTexture> renderTexture, Vector3 localOffset,
                Vector3 rotateAxis, float rotationSpeed, float distance, float lightIntensity);
    static void SetLayerRecursively(Ref<SceneObject> obj, int newLayer);

private:
    void Wake() override;

    int m_objectsLayer = 31;
    Ref<Camera> m_camera;
    Ref<Light> m_light;
};

}  // namespace kavrel::inline NarvLib
