/*
 * Turns JSON into trees of scene objects in stages. Expansion works on plain nodes: it nests
 * templates, substitutes parameters, unrolls repeats and applies overrides. Build then makes the
 * objects and their components, and Fill reads the component fields last, so that a field can
 * refer to an object built after its own. Build must run before Fill, and both the blueprint and
 * the trees must live until Fill ends, because it works through pointers into them.
 */
#include "platform/assets/detail/Blueprint.h"

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/assets/detail/Parameters.h"
#include "platform/base/Text.h"
#include "platform/scene/World.h"

namespace kavrel {
namespace {

using Node = Blueprint::Node;

constexpr int kDeepestNesting = 32;
constexpr int kMostRepeats = 1000;

/// What is in force while one file is being read.
struct Scope {
    Parameters parameters;
    int depth = 0;
};

Node Expand(const Json& json, const Scope& scope);

// Takes the declared parameters in order, so a fallback can use those declared before it but not
// those after. Given values are taken as they are, because the caller has substituted them in its
// own scope. A given name that was not declared throws, which catches misspellings.
Parameters BindParameters(const Json& document, const Json& given) {
    Parameters parameters;
    if (const Json* declared = document.Find("parameters")) {
        for (const auto& [name, fallback] : declared->AsObject()) {
            const Json* value = given.Find(name);
            if (value) {
                parameters.emplace(name, *value);
            } else {
                Within("parameters: " + name,
                       [&] { parameters.emplace(name, Substitute(fallback, parameters)); });
            }
        }
    }
    for (const auto& [name, value] : given.AsObject()) {
        if (!parameters.contains(name)) throw DataError(fmt::format("there is no parameter \"{}\"", name));
    }
    return parameters;
}

Node ExpandTemplate(std::string_view path, const Json& given, int depth) {
    if (depth > kDeepestNesting) throw DataError("a template contains itself");
    if (path.starts_with('@')) path.remove_prefix(1);
    const Json& document = Assets::Document(path);
    // The template sees its own parameters and none of the caller's. The depth grows here alone,
    // so it counts nested templates, not nested children.
    Node node = Expand(document, {BindParameters(document, given), depth + 1});
    // "props/crate" is named "crate" unless the template says otherwise; the object that uses it
    // can still rename it.
    if (!document.Find("name")) node.name = std::filesystem::path(path).stem();
    return node;
}

int RepeatCount(const Json& repeat) {
    // A boolean makes the repeat a condition: true gives one object, false none. A count of 1000
    // passes and 1001 throws.
    const int count = repeat.IsBool() ? repeat.AsBool() : ToInt(repeat.AsDouble());
    if (count > kMostRepeats) throw DataError("too many repeats");
    return count;
}

void ExpandChildren(const Json& list, const Scope& scope, std::vector<Node>& into) {
    for (const Json& json : list.AsArray()) {
        const Json* name = json.Find("name");
        Within(name ? name->AsString() : "object " + std::to_string(into.size()), [&] {
            const Json* repeat = json.Find("repeat");
            if (!repeat) return into.push_back(Expand(json, scope));
            // A copy, so that "i" stays unknown to the siblings. The count is read in the outer
            // scope, so a repeat inside another can depend on the outer "i" before its own hides
            // it.
            Scope numbered = scope;
            const int count =
                Within("repeat", [&] { return RepeatCount(Substitute(*repeat, scope.parameters)); });
            for (int i = 0; i < count; ++i) {
                numbered.parameters["i"] = i;
                Node& node = into.emplace_back(Expand(json, numbered));
                // "Crate $i" repeated 3 times gives "Crate 0" to "Crate 2".
                node.name = ReplaceAll(node.name, "$i", std::to_string(i));
            }
        });
    }
}

/// The first name may be at any depth, the shallowest winning; the rest are children.
Node& FindNode(Node& top, std::string_view path) {
    const auto names = Split(path, '/');
    // The queue grows as it is read, so nodes are visited level by level. For "Arm/Hand", an Arm
    // with no child Hand is passed over and the search goes on. The top node itself is never a
    // match.
    std::vector<Node*> queue;
    for (Node& child : top.children) queue.push_back(&child);
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* at = queue[i]->name == names[0] ? queue[i] : nullptr;
        for (size_t step = 1; at && step < names.size(); ++step) {
            const auto child = std::ranges::find(at->children, names[step], &Node::name);
            at = child == at->children.end() ? nullptr : &*child;
        }
        if (at) return *at;
        for (Node& child : queue[i]->children) queue.push_back(&child);
    }
    throw DataError("there is no such object to override");
}

// Null removes a component, fields for an existing one are merged into it, and a new key is added
// at the end. Null for an absent component does nothing.
void MergeComponents(Json::Object& components, const Json& patch) {
    for (const auto& [key, fields] : patch.AsObject()) {
        const auto existing = std::ranges::find(components, key, &Json::Object::value_type::first);
        if (existing == components.end()) {
            if (!fields.IsNull()) components.emplace_back(key, fields);
        } else if (fields.IsNull()) {
            components.erase(existing);
        } else {
            MergeJson(existing->second, fields);
        }
    }
}

void ApplyValue(Node& node, std::string_view key, const Json& value) {
    if (key == "name") return ReadJson(value, node.name);
    if (key == "active") return ReadJson(value, node.active);
    if (key == "position") return ReadJson(value, node.position);
    if (key == "rotation") return ReadJson(value, node.rotation);
    if (key == "scale") return ReadJson(value, node.scale);
    if (key == "components") return MergeComponents(node.components, value);
    if (key != "layer") throw DataError("an object has no such key");
    node.layer = static_cast<int>(detail::ReadInteger(value, 0, 31));
}

// Keys take effect in the order written. Overrides can reach a template's children at once, but
// children listed in the same object only if "children" comes before "overrides".
void Apply(Node& node, const Json& json, const Scope& scope) {
    for (const auto& member : json.AsObject()) {
        const std::string& key = member.first;
        // These are dealt with before Apply is called, or by the parent's list.
        if (key == "template" || key == "with" || key == "parameters" || key == "repeat") continue;
        if (key == "children") {
            // Adds to the children that came from a template rather than replacing them.
            ExpandChildren(member.second, scope, node.children);
        } else if (key == "overrides") {
            for (const auto& patch : member.second.AsObject()) {
                Within(patch.first, [&] { Apply(FindNode(node, patch.first), patch.second, scope); });
            }
        } else {
            Within(key, [&] { ApplyValue(node, key, Substitute(member.second, scope.parameters)); });
        }
    }
}

Node Expand(const Json& json, const Scope& scope) {
    Node node;
    if (const Json* source = json.Find("template")) {
        const std::string path =
            Within("template", [&] { return Substitute(*source, scope.parameters).AsString(); });
        const Json* with = json.Find("with");
        // Substituted here, in the caller's scope, since the template will not know these
        // parameters.
        const Json given =
            with ? Within("with", [&] { return Substitute(*with, scope.parameters); }) : Json::Object();
        node = Within(path, [&] { return ExpandTemplate(path, given, scope.depth); });
    }
    // Comes after the template, so the object's own values win.
    Apply(node, json, scope);
    return node;
}

}  // namespace

// Objects merge member by member, and anything else, arrays included, is replaced whole: {a: {x:
// 1, y: 2}} with {a: {y: 3}} gives {a: {x: 1, y: 3}}.
void MergeJson(Json& target, const Json& patch) {
    if (!target.IsObject() || !patch.IsObject()) {
        target = patch;
        return;
    }
    for (const auto& [key, value] : patch.AsObject()) MergeJson(target[key], value);
}

Blueprint Blueprint::OfTemplate(std::string_view path) {
    Blueprint blueprint;
    blueprint.m_nodes.push_back(ExpandTemplate(path, Json::Object(), 0));
    return blueprint;
}

Blueprint Blueprint::OfObjects(const Json& objects) {
    Blueprint blueprint;
    ExpandChildren(objects, {}, blueprint.m_nodes);
    return blueprint;
}

std::vector<ObjectBuilder::Tree> Blueprint::Build() {
    std::vector<ObjectBuilder::Tree> trees;
    // The caller owns the trees; the blueprint keeps bare pointers to the roots for Fill to
    // resolve references in.
    for (const Node& node : m_nodes) m_roots.push_back(trees.emplace_back(Build(node)).get());
    return trees;
}

ObjectBuilder::Tree Blueprint::Build(const Node& node) {
    ObjectBuilder::Tree object = ObjectBuilder::New(node.name);
    ObjectBuilder::SetActiveSelf(*object, node.active);
    object->SetLayer(node.layer);
    object->SetLocalPose(node.position, node.rotation);
    object->SetLocalScale(node.scale);
    Within(node.name, [&] {
        for (const auto& [key, fields] : node.components) {
            // What follows "#" just keeps keys apart, so one object can have two components of a
            // type: "Light#2" makes a Light.
            const TypeInfo& type = World::Types().Get(std::string_view(key).substr(0, key.find('#')));
            // Points into the nodes, which must not change until Fill has run.
            m_fields.emplace_back(&ObjectBuilder::AddComponent(*object, type), &fields);
        }
        for (const Node& child : node.children) ObjectBuilder::AddChild(*object, Build(child));
    });
    return object;
}

void Blueprint::Fill() const {
    for (const auto& [component, fields] : m_fields) {
        try {
            ReadFields(*fields, *component, {&component->Owner(), m_roots});
        } catch (const DataError& error) {
            // Puts the component's path in front of the message, since the nesting known during
            // Build is gone by now.
            throw DataError(fmt::format("{}: {}", component->Path(), error.what()));
        }
    }
}

}  // namespace kavrel
