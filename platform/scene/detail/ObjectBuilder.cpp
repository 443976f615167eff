/*
 * Builds trees of scene objects that stay asleep and outside the world until Release links and
 * wakes them. Copying takes two passes, shape and then fields, joined by a CopyMap that pairs each
 * original with its copy. Instantiate and InstantiateOwner copy, rename and release in one go.
 */
#include "platform/scene/detail/ObjectBuilder.h"

namespace kavrel {

ObjectBuilder::Tree ObjectBuilder::New(std::string name) {
    Tree object(new SceneObject);
    TypeOf<SceneObject>().Stamp(*object);
    object->m_name = std::move(name);
    return object;
}

SceneObject& ObjectBuilder::AddChild(SceneObject& parent, Tree child) {
    child->Link(&parent);
    return *child.release();
}

ObjectBuilder::Tree ObjectBuilder::Copy(SceneObject& original) {
    CopyMap copies;
    Tree copy = CopyShape(original, copies);
    // Every pair must be in the map before fields are copied, since a component on the root may
    // refer to one on the last child.
    copies.Seal();
    CopyFields(original, *copy, copies);
    return copy;
}

ObjectBuilder::Tree ObjectBuilder::CopyShape(const SceneObject& original, CopyMap& copies) {
    Tree copy = New(original.m_name);
    copies.Add(original, *copy);
    copy->m_activeSelf = original.m_activeSelf;
    copy->m_layer = original.m_layer;
    copy->SetLocalPose(original.m_localPosition, original.m_localRotation);
    copy->SetLocalScale(original.m_localScale);
    for (const auto& component : original.m_components)
        copies.Add(*component, copy->Attach(component->GetType()));
    for (const SceneObject* child : original.m_children) AddChild(*copy, CopyShape(*child, copies));
    return copy;
}

void ObjectBuilder::CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& copies) {
    for (size_t i = 0; i < original.m_components.size(); ++i) {
        // Pairing by index works because CopyShape attaches components and children in the
        // original's order.
        kavrel::CopyFields(*original.m_components[i], *copy.m_components[i], copies);
    }
    for (size_t i = 0; i < original.m_children.size(); ++i)
        CopyFields(original.Child(i), copy.Child(i), copies);
}

void ObjectBuilder::MakeTemplate(SceneObject& root) {
    root.Walk([](SceneObject& object) { object.m_isTemplate = true; });
}

SceneObject& ObjectBuilder::Release(Tree tree, const Placement& placement) {
    SceneObject& object = *tree.release();
    // The parent comes first because the world position and rotation set next depend on it. The
    // active flag is written directly, before Awaken, so that waking already sees the final state.
    object.Link(placement.parent.Get());
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    if (placement.active) object.m_activeSelf = *placement.active;
    SceneObject::Awaken(std::array{&object});
    object.TellParent();
    return object;
}

void ObjectBuilder::Release(std::vector<Tree> roots) {
    std::vector<SceneObject*> objects;
    // All roots are linked before any of them wakes, so their first callbacks can find each other.
    for (Tree& root : roots) objects.emplace_back(root.release())->Link(nullptr);
    SceneObject::Awaken(objects);
}

namespace {

ObjectBuilder::Tree NamedCopy(SceneObject& original) {
    ObjectBuilder::Tree copy = ObjectBuilder::Copy(original);
    copy->SetName(original.Name() + "(Copy)");
    return copy;
}

}  // namespace

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
    return ObjectBuilder::Release(NamedCopy(*original), placement);
}

Component& InstantiateOwner(const Component& original, const Placement& placement) {
    const auto components = original.Owner().Components();
    // The component's place in its owner identifies its twin: for the original's third component,
    // index 2, the copy's index 2 is returned.
    const auto index =
        std::ranges::find(components, &original, &std::unique_ptr<Component>::get) - components.begin();
    return *ObjectBuilder::Release(NamedCopy(original.Owner()), placement).Components()[index];
}

}  // namespace kavrel
