#pragma once

#include <btBulletCollisionCommon.h>

namespace kavrel::detail {

bool Overlaps(const btConvexShape& a, const btTransform& poseA, const btCollisionShape& b,
              const btTransform& poseB);

/// Gives capsules on boxes, which is most of what the game collides, a closed form in place of the general
/// search.
void UseCapsuleBoxContacts(btCollisionDispatcher& dispatcher);

}  // namespace kavrel::detail
