#pragma once

#include "platform/render/Material.h"

namespace kavrel {

/// The shader properties that the game's code sets or reads. A class that sets some has the material of each
/// renderer it drives checked for them when it is made (`Material::Require`, `Renderer::Require`).
namespace ShaderProperties {
// Pawns, and what they leave behind.
inline constexpr ShaderProperty Dissolve{"_Dissolve"}, BurntColor{"_BurntColor"}, HitTime{"_HitTime"},
    AnimMap{"_AnimMap"}, LoopNum{"_LoopNum"}, TimeOffset{"_TimeOffset"}, AnimSpeed{"_AnimSpeed"};
// Health bars, beams and textured props.
inline constexpr ShaderProperty Percent{"_Percent"}, StartPoint{"_StartPoint"}, EndPoint{"_EndPoint"},
    MainTexScale{"_MainTex_ST"}, NoiseScale{"_Noise_ST"};
// The interface's own shaders.
inline constexpr ShaderProperty TopColor{"_TopColor"}, BottomColor{"_BottomColor"}, Center{"_Center"},
    Slider{"_Slider"}, Colors{"_Colors"}, ShineUI{"_ShineUI"}, UnlockPercent{"_UnlockPercent"};
}  // namespace ShaderProperties

/// Values that the game gives every shader at once, through `Rendering::globals`. None of the shaders reads
/// these at present.
namespace ShaderGlobals {
inline constexpr ShaderProperty UnderwaterFactor{"UnderwaterFactor"}, BottomColor{"BottomColor"};
}  // namespace ShaderGlobals

}  // namespace kavrel
