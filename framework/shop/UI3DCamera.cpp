/*
 * Takes pictures of models for the UI, one at a time, through one shared camera and light. A model
 * is first prepared by InitObject, which moves it to the camera's layer and leaves it inactive.
 * Each Render call then places and turns it, and activates it for that one picture only, so models
 * that share the layer stay out of each other's pictures.
 */
#include "framework/shop/UI3DCamera.h"

#include "framework/helpers/Annotations.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Time.h"

namespace kavrel::inline NarvLib {

void UI3DCamera::Describe(Type<UI3DCamera>& type) {
    type.Field("m_objectsLayer", &UI3DCamera::m_objectsLayer).Attribute(LayerAttribute());
}

void UI3DCamera::Wake() {
    SingletonHelper::InitSingleton<UI3DCamera>(this);
    m_camera = Owner().GetComponent<Camera>();
    m_light = Owner().GetComponentInChildren<Light>();
}

void UI3DCamera::SetLayerRecursively(Ref<SceneObject> obj, int newLayer) {
    obj->Walk([newLayer](SceneObject& object) { object.SetLayer(newLayer); });
}

void UI3DCamera::InitObject(Ref<SceneObject> go, bool disableComponents) const {
    SetLayerRecursively(go, m_objectsLayer);
    go->SetActive(false);
    if (!disableComponents) return;
    // The model has just been deactivated, so the search must include inactive objects. Renderers
    // and animators stay enabled because the picture still needs them.
    for (const Ref<Component> component : go->GetComponentsInChildren<Component>(Inactive::Include)) {
        if (!component.As<Renderer>() && !component.As<Animator>()) component->SetEnabled(false);
    }
}

void UI3DCamera::Render(Ref<SceneObject> obj, Ref<RenderTexture> renderTexture, Vector3 localOffset,
                        Vector3 rotateAxis, float rotationSpeed, float distance, float lightIntensity) {
    m_light->intensity = lightIntensity;
    obj->SetActive(true);
    // With no offset and a distance of 5, the model stands at local (0, 0, 5).
    obj->SetLocalPosition(localOffset + kForward * distance);
    // The turn builds on the previous rotation: at speed 90, a frame of 0.02 s adds 1.8 degrees
    // about a unit axis. Normalizing keeps rounding errors from piling up over many frames.
    obj->SetRotation(
        glm::normalize(Euler(rotateAxis * (Time::RealDelta() * rotationSpeed)) * obj->Rotation()));

    bool& invertCulling = World::Get<Rendering>().invertCulling;
    // The culling flag is shared by all rendering, so it is cleared for this picture only and put
    // back afterwards.
    const bool wasInverted = std::exchange(invertCulling, false);
    m_camera->targetTexture = renderTexture;
    m_camera->Render();
    invertCulling = wasInverted;
    obj->SetActive(false);
}

}  // namespace kavrel::inline NarvLib
