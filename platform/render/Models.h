#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

namespace kavrel {

class AnimationClip;
class TypeRegistry;

/// Lets a glTF file stand as a template, and its meshes and clips be named as "@models/pawn.glb:Body".
void AddModelImporters(TypeRegistry& types);

/// In the file's order. The list lasts as long as the world.
const std::vector<Ref<AnimationClip>>& ClipsOfModel(std::string_view path);

}  // namespace kavrel
