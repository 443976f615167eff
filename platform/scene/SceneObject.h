#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace kavrel {

class Json;

template <class T>
const TypeInfo& TypeOf();

/// A set of layers, which are numbered 0 to 31.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    constexpr bool Contains(int layer) const { return bits >> (layer & 31) & 1; }

    static LayerMask FromJson(const Json& json);
    Json ToJson() const;
};

enum class Axis { X, Y, Z };
enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene, with a pose, components and children.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);
    ~SceneObject() override;

    /// A new, active object, at its parent's origin.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    /// The first active object of that name in the world, or with that path ("Canvas/Title").
    static Ref<SceneObject> Find(std::string_view path);

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::string Path() const override;
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = static_cast<uint8_t>(layer & 31); }
    /// Part of a template: there to be copied, and never active.
    bool IsTemplate() const { return m_isTemplate; }
    /// Lets a root object outlive the loading of another scene.
    void MakePersistent() { m_persistent = true; }

    /// Switched on, as is everything above it.
    bool IsActive() const { return m_active; }
    bool IsActiveSelf() const { return m_activeSelf; }
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return m_parent; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    SceneObject& Root();
    /// Invalidated by adding, moving or destroying a child.
    std::span<SceneObject* const> Children() const { return m_children; }
    SceneObject& Child(size_t index) const { return *m_children.at(index); }
    /// By name, or by a path of names. Inactive children count.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// True for the ancestor itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// Visits this object and then all below it, depth first.
    template <class F>
    void Walk(F&& visit, Inactive inactive = Inactive::Include) {
        visit(*this);
        for (size_t i = 0; i < m_children.size(); ++i) {
            if (inactive == Inactive::Include || m_children[i]->m_activeSelf)
                m_children[i]->Walk(visit, inactive);
        }
    }

    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 position) { SetLocalPose(position, m_localRotation); }
    void SetLocalRotation(Quaternion rotation) { SetLocalPose(m_localPosition, rotation); }
    void SetLocalPose(Vector3 position, Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return m_parent ? Vector3(WorldMatrix()[3]) : m_localPosition; }
    Quaternion Rotation() const { return m_parent ? Placed().rotation : m_localRotation; }
    /// The product of the scales above it, which is exact unless a rotated child is sheared.
    Vector3 WorldScale() const { return m_parent ? Placed().scale : m_localScale; }
    const Matrix4& WorldMatrix() const { return Placed().matrix; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vector3 point) { SetForward(point - Position()); }
    /// Turns about its own axes.
    void Rotate(Quaternion turn) { SetLocalRotation(glm::normalize(m_localRotation * turn)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    Vector3 ToWorld(Vector3 localPoint) const { return WorldMatrix() * Vector4(localPoint, 1); }
    Vector3 ToLocal(Vector3 worldPoint) const;

    /// Differs from an earlier reading if the world pose may have changed since.
    uint32_t PoseVersion() const { return Placed().version; }
    /// The same for the local pose and the parent.
    uint32_t LocalPoseVersion() const { return m_localVersion; }

    /// On an active object, the component wakes inside this call. Needs platform/scene/Type.h.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = Cast<T>(*component)) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// These three begin with this object itself, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        Ref<T> found;
        Walk([&](SceneObject& object) { found = found ? found : object.GetComponent<T>(); }, inactive);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        Walk([&](SceneObject& object) { object.Collect(found); }, inactive);
        return found;
    }

    /// Calls each component that has woken and is a T (a class or an interface), logging what it throws.
    template <class T = Component, class F>
    void Notify(F&& call) {
        for (size_t i = 0; i < m_components.size(); ++i) {
            Component& component = *m_components[i];
            if (T* match = component.m_woken ? Cast<T>(component) : nullptr)
                Guarded(component, [&] { call(*match); });
        }
    }
    /// Calls the described method of that name on every component that has one. False when none has.
    bool SendMessage(std::string_view method);
    bool SendMessage(std::string_view method, const Json& argument);

private:
    friend class ObjectBuilder;
    friend class World;

    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation = kNoRotation;
        Vector3 scale = kOne;
        uint32_t version = 0;
    };

    SceneObject() = default;

    template <class T>
    static T* Cast(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = Cast<T>(*component)) found.emplace_back(match);
        }
    }

    const WorldPose& Placed() const {
        if (m_stale) Place();
        return m_world;
    }
    void Place() const;
    void MarkMoved();
    void MarkStale();

    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void TellParent();
    Component& Attach(const TypeInfo& type);
    /// Tells the components of newly built objects, then wakes the active ones in declared order.
    static void Awaken(std::span<SceneObject* const> tops);
    static void Reconcile(std::span<SceneObject* const> tops);
    void SpreadActivity(std::vector<Component*>& affected);

    SceneObject* m_parent = nullptr;
    Vector3 m_localPosition = kZero;
    Quaternion m_localRotation = kNoRotation;
    Vector3 m_localScale = kOne;
    uint32_t m_localVersion = 0;
    /// Whatever is under a stale object is stale too, so moving one again costs nothing.
    mutable bool m_stale = true;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_isTemplate = false;
    bool m_persistent = false;
    uint8_t m_layer = 0;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    mutable WorldPose m_world;
    std::string m_name;
};

/// Where a copy goes. What is not given is as on the original, its pose being taken as a local one.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<bool> active;
};

/// Copies an object and all under it, field by described field. References within it lead to the copies. The
/// copy is named "Name(Copy)", and wakes inside this call if it is active.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});
Component& InstantiateOwner(const Component& original, const Placement& placement);

/// Copies the component's whole object, and gives the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return static_cast<T&>(InstantiateOwner(*original, placement));
}

}  // namespace kavrel
