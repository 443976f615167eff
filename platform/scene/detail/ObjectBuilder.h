#pragma once

#include "platform/scene/Type.h"

namespace kavrel {

/// Puts objects together outside the world, so that nothing wakes until the whole tree is ready.
class ObjectBuilder {
public:
    using Tree = std::unique_ptr<SceneObject>;

    static Tree New(std::string name);
    static SceneObject& AddChild(SceneObject& parent, Tree child);
    static void SetActiveSelf(SceneObject& object, bool active) { object.m_activeSelf = active; }
    static Component& AddComponent(SceneObject& object, const TypeInfo& type) { return object.Attach(type); }
    static Tree Copy(SceneObject& original);
    static void MakeTemplate(SceneObject& root);

    /// Hands trees to the world, where they wake.
    static SceneObject& Release(Tree tree, const Placement& placement);
    static void Release(std::vector<Tree> roots);

private:
    static Tree CopyShape(const SceneObject& original, CopyMap& copies);
    static void CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& copies);
};

}  // namespace kavrel
