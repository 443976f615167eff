/*
 * Turns a parsed model source into a Model. The source is first expanded into variants, each
 * complete in itself. Building one makes a scope from its parameters, then the nodes, which are
 * pruned, perhaps gilded and perhaps merged into a skin, and the clips come last. Clips have to
 * wait because their frames and the channel list are indexed by node, while pruning renumbers the
 * nodes and skinning adds one.
 */
#include "tools/asset_builder/ModelSource.h"

#include <fmt/format.h>

#include "platform/base/Text.h"
#include "tools/asset_builder/Parts.h"

namespace kavrel::builder {
namespace {

constexpr float kMaxClipSeconds = 60;

/// A "{name}" in the ending stands for each value in that parameter's list.
void Expand(const std::string& ending, const Json& variant, std::map<std::string, Json>& variants) {
    // Without a `{`, `open` is npos and the second search fails too, so checking `close` covers
    // both.
    const size_t open = ending.find('{'), close = ending.find('}', open);
    if (close == std::string::npos) {
        variants[ending] = variant;
        return;
    }
    const std::string name = ending.substr(open + 1, close - open - 1);
    for (const Json& value : variant.At("with").At(name).AsArray()) {
        // Each call fills one name and the recursion fills the rest. `_{level}` with the list [1,
        // 2] gives the endings `_1` and `_2`, each with a single `level`; two names with 2 and 3
        // values give six variants.
        Json one = variant;
        one["with"][name] = value;
        Expand(ReplaceAll(ending, '{' + name + '}', value.Dump()), one, variants);
    }
}

Scope ScopeOf(const Json& variant, const Scope& library) {
    Scope scope(&library);
    scope.SetAll(variant.Find("with"), library);
    scope.SetDefaults(variant.Find("parameters"));
    return scope;
}

Json ClipsOf(const Json& variant, const Scope& scope) {
    const Json* clips = variant.Find("clips");
    return clips ? scope.Resolve(*clips) : Json::Object();
}

bool Lists(const Json& variant, std::string_view key, const std::string& name) {
    const Json* names = variant.Find(key);
    return names && std::ranges::count(names->AsArray(), Json(name)) > 0;
}

/// Drops the nodes listed as "without", with all under them, and the shapes of those listed as "bare".
std::vector<Node> Pruned(std::vector<Node> nodes, const Json& variant) {
    std::vector<Node> kept;
    std::vector<int> newIndices;
    for (Node& node : nodes) {
        const bool dropped =
            Lists(variant, "without", node.name) || (node.parent >= 0 && newIndices[node.parent] < 0);
        // Relies on parents coming first: a dropped parent already has -1 here, which drops its
        // children in turn. If the second of four nodes is dropped, the third hangs from it and
        // the fourth from the first, the new indices are 0, -1, -1 and 1.
        newIndices.push_back(dropped ? -1 : static_cast<int>(kept.size()));
        if (dropped) continue;
        if (node.parent >= 0) node.parent = newIndices[node.parent];
        if (Lists(variant, "bare", node.name)) node.mesh = {};
        kept.push_back(std::move(node));
    }
    return kept;
}

/// Turns every colour into the gold of the same brightness.
void Gild(Mesh& mesh) {
    constexpr Vector3 kDark(0.72f, 0.4f, 0.03f), kMiddle(1, 0.76f, 0.12f), kLight(1, 0.95f, 0.6f);
    for (Vertex& vertex : mesh.vertices) {
        // The weights add up to 1, so a grey keeps its own value: 0.275 lies halfway between 0.1
        // and 0.45 and becomes the mix halfway from dark to middle. The alpha of 0 keeps the
        // material's colour from tinting the gold.
        const float light = Dot(vertex.color, {0.3f, 0.55f, 0.15f});
        vertex.color = {light < 0.45f ? Lerp(kDark, kMiddle, InverseLerp(0.1f, 0.45f, light))
                                      : Lerp(kMiddle, kLight, InverseLerp(0.45f, 1, light)),
                        0};
    }
}

/// A "*" at either end of the pattern stands for any text.
bool Matches(std::string_view pattern, std::string_view name) {
    // A lone `*` ends up here and matches every name.
    if (pattern.starts_with('*')) return name.ends_with(pattern.substr(1));
    if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
    return name == pattern;
}

Clip::Channel ChannelNamed(std::string_view name) {
    if (name == "move") return Clip::kMove;
    if (name == "scale") return Clip::kScale;
    if (name != "turn") throw DataError("a channel is move, turn or scale");
    return Clip::kTurn;
}

void Drive(Clip& clip, size_t node, Clip::Channel channel, const Json& value, Scope& scope) {
    for (size_t frame = 0; frame < clip.frames.size(); ++frame) {
        // Runs from 0 at the first frame to 1 at the last: frame 15 of 31 gets 0.5. There must be
        // two frames or more, or this would divide by zero.
        scope.Set("t", static_cast<double>(frame) / static_cast<double>(clip.frames.size() - 1));
        const Vector3 amount = scope.Vector(value);
        Pose& pose = clip.frames[frame][node];
        if (channel == Clip::kMove) pose.position += amount;
        // Amounts build on what the frame holds, at first the rest pose, so several tracks on one
        // node add up. Multiplying on the right turns the node about its own axes.
        if (channel == Clip::kTurn) pose.rotation *= Euler(amount);
        if (channel == Clip::kScale) pose.scale *= amount;
    }
}

/// A track is "Node.channel", or "Node" to turn it. Only a pattern may match no node.
void AddTrack(Model& model, Clip& clip, std::string_view track, const Json& value, const Scope& outer) {
    const std::vector<std::string_view> words = Split(track, '.');
    const Clip::Channel channel = ChannelNamed(words.size() > 1 ? words[1] : "turn");
    Scope scope(&outer);
    int matches = 0;
    for (size_t node = 0; node < model.nodes.size(); ++node) {
        if (!Matches(words[0], model.nodes[node].name)) continue;
        // Lets one expression serve both sides: `*Leg` on LeftLeg and then RightLeg sees `side` -1
        // with `i` 0, then `side` 1 with `i` 1.
        scope.Set("side", model.nodes[node].name.starts_with("Left") ? -1 : 1);
        scope.Set("i", matches++);
        Drive(clip, node, channel, value, scope);
        model.channels[node] |= channel;
    }
    if (matches == 0 && track.find('*') == track.npos) throw DataError("no such node");
}

void AddClip(Model& model, const std::string& name, const Json& source, const Scope& scope) {
    Clip clip{name, AtKey(fmt::format("clips: {}: length", name),
                          [&] { return scope.Number(source.At("length")); })};
    // Checked before the frames are allocated; the longest clip allowed has 1801 of them.
    if (clip.length <= 0 || clip.length > kMaxClipSeconds)
        throw DataError(name + ": the length is out of range");
    // One frame more than there are steps, so that both ends are included: a second gives 31. A
    // clip of 0.01 seconds rounds to no steps and is raised to one, as Drive needs two frames.
    clip.frames.assign(std::max(1, RoundToInt(clip.length * kFramesPerSecond)) + 1, model.RestPoses());
    // Settings and tracks share one object, so a node called `loop` can't be turned by its bare
    // name, though `loop.turn` reaches it.
    for (const auto& [track, value] : source.AsObject()) {
        try {
            if (track == "loop") {
                clip.loops = value.AsBool();
            } else if (track == "events") {
                for (const auto& [call, time] : value.AsObject())
                    clip.events.emplace_back(call, time.AsFloat());
            } else if (track != "length") {
                AddTrack(model, clip, track, value, scope);
            }
        } catch (const DataError& failure) {
            throw DataError(fmt::format("clips: {}: {}: {}", name, track, failure.what()));
        }
    }
    model.clips.push_back(std::move(clip));
}

}  // namespace

std::map<std::string, Json> ExpandVariants(const Json& source, const Scope& library) {
    // A source without variants yields itself under an empty ending, so the product takes the
    // plain name.
    if (!source.Find("variants")) return {{"", source}};
    const Json listed = library.Resolve(source.At("variants"));
    std::map<std::string, Json> variants;
    for (const auto& [ending, changes] : listed.AsObject()) {
        Json variant = source;
        // A change replaces a whole top-level key: a variant that gives its own `with` loses all
        // of the source's.
        for (const auto& [key, value] : changes.AsObject()) variant[key] = value;
        Expand(ending, variant, variants);
    }
    return variants;
}

std::vector<std::string> ClipNames(const Json& variant, const Scope& library) {
    // Resolved in the same scope as in BuildModel, so each name can be passed back as `onlyClip`.
    const Json clips = ClipsOf(variant, ScopeOf(variant, library));
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips.AsObject()) names.push_back(name);
    return names;
}

Model BuildModel(const Json& variant, const Scope& library, std::string_view onlyClip) {
    // `variants` is allowed because an expanded variant is a copy of the source and still carries
    // the key.
    CheckKeys(variant, "parameters with variants parts without bare gild skin clips bake");
    const Scope scope = ScopeOf(variant, library);
    Model model{Pruned(BuildNodes(variant, scope), variant)};
    if (const Json* gild = variant.Find("gild"); gild && gild->AsBool()) {
        for (Node& node : model.nodes) Gild(node.mesh);
    }
    if (const Json* skin = variant.Find("skin")) model.Skin(skin->AsString());
    // Sized after Skin, which adds a node, and before AddTrack, which sets the entries by node
    // index.
    model.channels.resize(model.nodes.size());
    const Json clips = ClipsOf(variant, scope);
    for (const auto& [name, clip] : clips.AsObject()) {
        if (onlyClip.empty() || name == onlyClip) AddClip(model, name, clip, scope);
    }
    return model;
}

}  // namespace kavrel::builder
