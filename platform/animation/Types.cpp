/*
 * Registers the animation components and assets, so that loading code can look up their types by
 * the names in data files.
 */
#include "platform/animation/AnimationInstancing.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, AnimationInstancing, SkinnedMeshRenderer, ClipPlayer, AnimationClip,
              AnimatorController>();
}

}  // namespace kavrel
