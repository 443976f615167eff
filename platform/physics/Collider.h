#pragma once

#include "platform/scene/SceneObject.h"

namespace kavrel {

class Mesh;
class RigidBody;
namespace detail {
struct ColliderProxy;
struct ShapeSource;
}  // namespace detail

/// A shape that blocks, or as a trigger only notices, what its layer meets. It belongs to the nearest body on
/// or above its object, and is fixed in place when there is none.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    int Layer() const { return Owner().Layer(); }
    Ref<RigidBody> Body() const;
    /// The middle of the shape, in world space.
    Vector3 Center() const;

protected:
    Collider();
    /// Call after changing a dimension.
    void Reshape();

private:
    friend detail::ColliderProxy;
    friend class Simulation;

    /// The shape's dimensions at this scale.
    virtual detail::ShapeSource ShapeAt(Vector3 scale) const = 0;
    void OnCreated() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnParentChanged() final { Reshape(); }

    Vector3 m_center{};
    bool m_isTrigger = false;
    /// That of a contact is the product of the two sides'.
    float m_friction = 0.8f;
    std::unique_ptr<detail::ColliderProxy> m_proxy;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    Vector3 Size() const { return m_size; }

private:
    detail::ShapeSource ShapeAt(Vector3 scale) const override;
    Vector3 m_size = kOne;
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
    float Radius() const { return m_radius; }

private:
    detail::ShapeSource ShapeAt(Vector3 scale) const override;
    float m_radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    detail::ShapeSource ShapeAt(Vector3 scale) const override;
    float m_radius = 0.5f;
    /// From tip to tip.
    float m_height = 2;
    Axis m_axis = Axis::Y;
};

/// A mesh's own triangles when fixed in place; their convex hull on a body or as a trigger.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

private:
    detail::ShapeSource ShapeAt(Vector3 scale) const override;
    Ref<Mesh> m_mesh;
};

/// The start or end of a touch between two solid colliders, as one of them sees it.
struct Collision {
    Collider& other;
    /// Where they first touched.
    Vector3 point{};
};

}  // namespace kavrel
