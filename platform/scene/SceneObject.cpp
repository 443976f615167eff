/*
 * Maintains the tree of scene objects, with their components, activity and placement. A change of
 * activity goes through Reconcile, which first spreads the new state down the branch and then has
 * the affected components catch up in wake order. A change of placement only marks the branch
 * stale, and Place later works out the world pose from the parent's. Component callbacks run
 * inside these calls, so a caller must expect the scene to have changed when they return.
 */
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

#include "platform/base/Text.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/scene/detail/ObjectBuilder.h"
#include "platform/scene/detail/Scheduler.h"

namespace kavrel {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    // The boolean mix picks per axis instead of blending, so an infinity or NaN from a zero
    // divisor is dropped: (6, 4, 5) by (2, 0, 1) gives (3, 0, 5).
    return glm::mix(value / divisor, kZero, glm::equal(divisor, kZero));
}

}  // namespace

LayerMask LayerMask::FromJson(const Json& json) {
    LayerMask mask;
    for (const Json& layer : json.AsArray()) {
        // Tested before the shift, which is undefined for negative counts and for 32 or more.
        // Layer 3 sets the bit of value 8.
        if (layer.AsInteger() < 0 || layer.AsInteger() > 31) throw DataError("layers are numbered 0 to 31");
        mask.bits |= 1u << layer.AsInteger();
    }
    return mask;
}

Json LayerMask::ToJson() const {
    Json::Array layers;
    for (int layer = 0; layer < 32; ++layer) {
        if (Contains(layer)) layers.emplace_back(layer);
    }
    return layers;
}

void SceneObject::Describe(Type<SceneObject>& type) { type.Method("SetActive", &SceneObject::SetActive); }

SceneObject::~SceneObject() {
    // Children go first, while this object's components still exist.
    for (SceneObject* child : m_children) delete child;
    // Destructors may look at the components before their own.
    while (!m_components.empty()) {
        // Moved out of the list first, so the list no longer holds the component when its
        // destructor runs at the end of the turn.
        const auto last = std::move(m_components.back());
        m_components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return ObjectBuilder::Release(ObjectBuilder::New(std::move(name)), {.parent = parent});
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    Ref<SceneObject> found;
    World::Walk(Inactive::Skip, [&](SceneObject& object) {
        // The first match is kept, and later visits do nothing. With "House/Door", a House without
        // a Door does not end the search; the next House is tried.
        if (found || object.m_name != path.substr(0, slash)) return;
        const Ref<SceneObject> match =
            slash == path.npos ? Ref(object) : object.FindChild(path.substr(slash + 1));
        // FindChild ignores activity, so its result is tested here.
        if (match && match->m_active) found = match;
    });
    return found;
}

std::string SceneObject::Path() const { return m_parent ? m_parent->Path() + '/' + m_name : m_name; }

void SceneObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    // Under an inactive parent this touches no component, since only the object's own switch has
    // changed.
    Reconcile(std::array{this});
    TellParent();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_isTemplate && (!m_parent || m_parent->m_active);
    // Objects below depend on this one only through m_active, so if that stays the same the branch
    // needs no visit.
    if (active == m_active) return;
    m_active = active;
    for (const auto& component : m_components) {
        // Done here because a disabled component's own Reconcile finds nothing to change, yet its
        // routines must end too.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : m_children) child->SpreadActivity(affected);
}

void SceneObject::Reconcile(std::span<SceneObject* const> tops) {
    // Used as a stack, since a callback may switch more objects.
    static std::vector<Component*> affected;
    const size_t first = affected.size();
    for (SceneObject* top : tops) top->SpreadActivity(affected);
    // Sorts only the entries of this call; those before first belong to a call still in progress
    // further out.
    SortByWakeOrder(affected.begin() + static_cast<ptrdiff_t>(first), affected.end(),
                    [](const Component* component) { return component->GetType().WakeOrder(); });
    // By index, since a nested call may grow the vector and move its storage. It cuts the vector
    // back to the old length before returning.
    for (size_t i = first; i < affected.size(); ++i) affected[i]->Reconcile();
    affected.resize(first);
}

void SceneObject::Awaken(std::span<SceneObject* const> tops) {
    for (SceneObject* top : tops) {
        top->Walk([](SceneObject& object) {
            // The count is fixed first: a component added by OnCreated has had its own OnCreated
            // in AddComponent, and must not get a second.
            for (size_t i = 0, count = object.m_components.size(); i < count; ++i) {
                Component& component = *object.m_components[i];
                Guarded(component, [&] { component.OnCreated(); });
            }
        });
    }
    Reconcile(tops);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : World::Current().m_roots;
}

void SceneObject::Link(SceneObject* parent) {
    // Must come before Siblings, which picks the list by m_parent: the parent's children, or the
    // world's roots when it is null.
    m_parent = parent;
    Siblings().push_back(this);
    MarkMoved();
}

void SceneObject::Unlink() {
    // m_parent still names the old parent here, so both the removal and the notice go to the right
    // place.
    std::erase(Siblings(), this);
    TellParent();
}

void SceneObject::TellParent() {
    if (m_parent) m_parent->Notify([](Component& component) { component.OnChildrenChanged(); });
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // Get gives null for an empty or destroyed reference, so either one makes this object a root.
    if (parent.Get() == m_parent) return;
    // IsUnder counts the object itself, so this refuses both the object and its descendants as
    // parent; either would close a loop.
    if (m_isTemplate || (parent && (parent->IsUnder(*this) || parent->m_isTemplate))) {
        throw std::logic_error(fmt::format("{} cannot be given that parent", Path()));
    }
    // Copied before relinking, which makes the old world pose stale.
    const WorldPose pose = Placed();
    Unlink();
    Link(parent.Get());
    if (keep == Keep::WorldPose) {
        SetPose(pose.matrix[3], pose.rotation);
        // World scale 6 under a parent of scale 2 becomes 3 locally; on an axis where the parent's
        // scale is 0 it becomes 0.
        SetLocalScale(m_parent ? DivideOrZero(pose.scale, m_parent->WorldScale()) : pose.scale);
    }
    // The whole branch hears of the new parent before Reconcile enables or disables anything
    // because of it.
    Walk([](SceneObject& object) {
        object.Notify([](Component& component) { component.OnParentChanged(); });
    });
    Reconcile(std::array{this});
    TellParent();
}

SceneObject& SceneObject::Root() { return m_parent ? m_parent->Root() : *this; }

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // The first child of that name decides: if the rest of the path is not found under it,
        // later siblings of the same name are not tried.
        return slash == path.npos ? Ref(child) : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation) {
    if (position == m_localPosition && rotation == m_localRotation) return;
    m_localPosition = position;
    m_localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (scale == m_localScale) return;
    m_localScale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the local one is the parent's inverse times world.
    SetLocalRotation(m_parent ? glm::normalize(Inverse(m_parent->Rotation()) * rotation) : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // The offset from the point and the object's own rotation take the same turn, which keeps the
    // distance. Normalizing stops rounding from building up over repeated calls.
    SetPose(point + turn * (Position() - point), glm::normalize(turn * Rotation()));
}

// Step by step rather than through an inverse matrix, which a scale of 0 would fill with NaN.
Vector3 SceneObject::ToLocal(Vector3 worldPoint) const {
    const Vector3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    // Takes off position, then rotation, then scale. Without rotation, at position 10 and scale 2,
    // a point at 14 becomes (14 - 10) / 2 = 2.
    return DivideOrZero(Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void SceneObject::Place() const {
    const Matrix4 local = PoseMatrix(m_localPosition, m_localRotation, m_localScale);
    // Read before m_world is replaced as a whole, so that the count carries on.
    const uint32_t version = m_world.version + 1;
    if (m_parent) {
        const WorldPose& above = m_parent->Placed();
        m_world = {above.matrix * local, above.rotation * m_localRotation, above.scale * m_localScale,
                   version};
    } else {
        m_world = {local, m_localRotation, m_localScale, version};
    }
    m_stale = false;
}

void SceneObject::MarkMoved() {
    ++m_localVersion;
    MarkStale();
}

void SceneObject::MarkStale() {
    // Relies on everything under a stale object being stale already, so repeated moves between two
    // placements do not walk the branch again.
    if (m_stale) return;
    m_stale = true;
    for (SceneObject* child : m_children) child->MarkStale();
}

Component& SceneObject::Attach(const TypeInfo& type) {
    // Refers to the component, not to the list's element, so it stays good if OnCreated adds more
    // components.
    Component& component = *m_components.emplace_back(type.Create<Component>());
    component.m_owner = this;
    return component;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    if (!m_isTemplate) Guarded(component, [&] { component.OnCreated(); });
    // On an active object the component wakes and is enabled before the caller gets it.
    component.Reconcile();
    return component;
}

bool SceneObject::SendMessage(std::string_view method) { return SendMessage(method, Json()); }

bool SceneObject::SendMessage(std::string_view method, const Json& argument) {
    bool received = false;
    Notify([&](Component& component) {
        const MethodInfo* found = component.GetType().FindMethod(method);
        // Tells that some component has the method, not that the call succeeded.
        received |= found != nullptr;
        if (found) found->Call(component, argument);
    });
    return received;
}

}  // namespace kavrel
