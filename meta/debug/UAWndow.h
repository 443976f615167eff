#pragma once

#include "framework/core/Singleton.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"

namespace kavrel {

/// The settings for capturing footage, which the cheat menu's Appearance page changes.
class UAWndow final : public Component {
public:
    static void Describe(Type<UAWndow>& type) {
        type.Field("UICamera", &UAWndow::UICamera)
            .Field("CanvasPlusOne", &UAWndow::CanvasPlusOne)
            .Field("CrossHairCanvas", &UAWndow::CrossHairCanvas)
            .Field("DisablePawnFX", &UAWndow::DisablePawnFX)
            .Field("Zoom", &UAWndow::Zoom);
    }

    Ref<Camera> UICamera;
    Ref<SceneObject> CanvasPlusOne;
    Ref<Canvas> CrossHairCanvas;
    bool DisablePawnFX = false;
    /// How far the camera is pushed forward on its rig.
    float Zoom = 0;

private:
    void Wake() override { SingletonHelper::InitSingleton<UAWndow>(this); }
};

}  // namespace kavrel
