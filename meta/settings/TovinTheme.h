#pragma once

#include "framework/themes/Theme.h"
#include "platform/render/Material.h"
#include "platform/scene/Type.h"

namespace kavrel {

/// The sky and the colours of a stretch of levels.
class TovinTheme final : public Theme {
public:
    static void Describe(Type<TovinTheme>& type) {
        type.Base<Theme>()
            .Field("SkyBox", &TovinTheme::SkyBox)
            .Field("TopColor", &TovinTheme::TopColor)
            .Field("BottomColor", &TovinTheme::BottomColor);
    }

    Ref<Material> SkyBox;
    /// Of the roofs, and of the walls below them.
    Color TopColor = kWhite;
    Color BottomColor = kWhite;
};

}  // namespace kavrel
