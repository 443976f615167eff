#pragma once

#include "tools/asset_builder/Model.h"

namespace kavrel::builder {

/// The model as a binary glTF file, turned right-handed by negating x.
std::string EncodeGlb(const Model& model);

/// A skinned model's bone matrices through one of its clips, laid out as docs/assets.md describes.
std::string EncodeAnimationTexture(const Model& model, const Clip& clip);

}  // namespace kavrel::builder
