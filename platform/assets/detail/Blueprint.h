#pragma once

#include "platform/scene/detail/ObjectBuilder.h"

namespace kavrel {

/// The objects of one file, with all its templates, overrides and parameters worked in.
class Blueprint {
public:
    struct Node {
        std::string name;
        int layer = 0;
        bool active = true;
        Vector3 position = kZero;
        Quaternion rotation = kNoRotation;
        Vector3 scale = kOne;
        Json::Object components;
        std::vector<Node> children;
    };

    static Blueprint OfTemplate(std::string_view path);
    static Blueprint OfObjects(const Json& objects);

    /// Makes the objects and their components, with default fields.
    std::vector<ObjectBuilder::Tree> Build();
    /// Reads the fields of what `Build` made.
    void Fill() const;

private:
    ObjectBuilder::Tree Build(const Node& node);

    std::vector<Node> m_nodes;
    std::vector<SceneObject*> m_roots;
    std::vector<std::pair<Component*, const Json*>> m_fields;
};

/// Lays `patch` over `target`: objects member by member, anything else whole.
void MergeJson(Json& target, const Json& patch);

}  // namespace kavrel
