/*
 * Registers the concrete physics components and the settings asset; the abstract Collider is not
 * among them.
 */
#include "platform/physics/BallJoint.h"
#include "platform/physics/Physics.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, CapsuleCollider, BallJoint, MeshCollider, PhysicsSettings, RigidBody,
              SphereCollider>();
}

}  // namespace kavrel
