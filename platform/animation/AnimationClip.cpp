/*
 * Builds animation clips from JSON and poses a mesh's joints with them. Reading the "tracks" field
 * turns each written Track into one Channel for each property it has keys for. OnLoaded must
 * follow, because it sorts the events and settles the length that SecondsAt multiplies by. Sample
 * then writes the channels' values into a pose, finding the joints through a table that JointsIn
 * keeps for each mesh.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/assets/Assets.h"
#include "platform/render/Mesh.h"

namespace kavrel {
namespace {

/// The keys of one object, as a person writes them.
struct Track {
    std::string target = ".";
    Interpolation interpolation = Interpolation::Smooth;
    bool relative = false;
    std::array<Json, 4> keys;

    static void Describe(Type<Track>& type) {
        type.Field("target", &Track::target)
            .Field("interpolation", &Track::interpolation)
            .Field("relative", &Track::relative);
        // The names must stay in the order of Channel::Property, because ReadChannel uses the
        // property as the index into the same array.
        for (size_t i = 0; const char* name : {"position", "rotation", "scale", "active"}) {
            type.Setter<Json>(
                name, [property = i++](Track& track, const Json& json) { track.keys[property] = json; });
        }
    }
};

// Keys are pairs of time and value: [[0, [0,0,0]], [0.5, [0,2,0]]] gives the times 0 and 0.5 and
// the values (0,0,0,0) and (0,2,0,0). On/off keys always step and are never relative, whatever the
// track says.
Channel ReadChannel(const Track& track, Channel::Property property) {
    const bool onOff = property == Channel::Active;
    Channel channel{track.target, property, onOff ? Interpolation::Step : track.interpolation,
                    property == Channel::Rotation, track.relative && !onOff};
    for (const auto& [time, value] : FromJson<std::vector<std::array<Json, 2>>>(track.keys[property])) {
        channel.times.push_back(time.AsFloat());
        channel.values.push_back(onOff ? Vector4(value.AsBool()) : Vector4(FromJson<Vector3>(value), 0));
    }
    // Equal times pass, so a value may jump at one moment. OnLoaded relies on there being at least
    // one key when it takes times.back().
    if (channel.times.empty() || !std::ranges::is_sorted(channel.times)) {
        throw DataError(fmt::format("the keys for {} are missing or out of order", track.target));
    }
    return channel;
}

void AddTracks(AnimationClip& clip, const std::vector<Track>& tracks) {
    for (const Track& track : tracks) {
        for (const auto property : {Channel::Position, Channel::Rotation, Channel::Scale, Channel::Active}) {
            // Null means that the track does not mention the property. An empty list is not null
            // and ends in ReadChannel's error.
            if (!track.keys[property].IsNull()) clip.channels.push_back(ReadChannel(track, property));
        }
    }
}

}  // namespace

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time).Field("call", &AnimationEvent::call);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("loop", &AnimationClip::loop)
        .Field("length", &AnimationClip::m_length)
        .Field("events", &AnimationClip::events)
        .Setter<std::vector<Track>>("tracks", AddTracks);
}

// An object is a clip written in place. A plain name is looked up in the model: "Run" with model
// "hero" loads "hero:Run". Null, a text starting with '@', or any text when there is no model is
// read as an ordinary reference.
Ref<AnimationClip> AnimationClip::Resolve(const Json& json, const std::string& name, std::string_view model) {
    if (json.IsObject()) {
        const Ref<AnimationClip> clip = Assets::Create<AnimationClip>(name);
        ReadFields(json, *clip);
        clip->OnLoaded();
        return clip;
    }
    if (json.IsNull() || model.empty() || json.AsString().starts_with('@'))
        return FromJson<Ref<AnimationClip>>(json);
    return Assets::Load<AnimationClip>(fmt::format("{}:{}", model, json.AsString()));
}

// A written length can only grow: 2 stays 2 when the last key is at 1.5, and becomes 3 when it is
// at 3. A clip that would have no length gets one frame, since players divide by it.
void AnimationClip::OnLoaded() {
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    for (const Channel& channel : channels) m_length = std::max(m_length, channel.times.back());
    if (!events.empty()) m_length = std::max(m_length, events.back().time);
    if (m_length <= 0) m_length = 1 / frameRate;
}

// For a clip of 2 seconds, 2.25 passes give 0.5 seconds if it loops and 2 seconds if it does not.
float AnimationClip::SecondsAt(double passes) const {
    return static_cast<float>(loop ? passes - std::floor(passes) : Clamp(passes, 0, 1)) * m_length;
}

// Searches by name once for each mesh and remembers the result in channel order, so channels must
// not change afterwards. The reference lasts until another mesh is added, which may move the
// vectors.
const std::vector<int>& AnimationClip::JointsIn(Mesh& mesh) const {
    for (const auto& [known, joints] : m_jointsByMesh) {
        if (known == &mesh) return joints;
    }
    std::vector<int>& joints = m_jointsByMesh.emplace_back(mesh, std::vector<int>()).second;
    for (const Channel& channel : channels) {
        const auto found = std::ranges::find(mesh.joints, channel.target, &Joint::name);
        // -1 keeps the place of a channel whose target is no joint of this mesh, so that both
        // lists share their indices.
        joints.push_back(found == mesh.joints.end() ? -1 : static_cast<int>(found - mesh.joints.begin()));
    }
    return joints;
}

// Joints and properties without a channel keep what the pose already holds, so the caller fills it
// beforehand. On/off channels have no effect here.
void AnimationClip::Sample(float seconds, Mesh& mesh, std::span<LocalPose> pose) const {
    const std::vector<int>& joints = JointsIn(mesh);
    for (size_t i = 0; i < channels.size(); ++i) {
        if (joints[i] < 0) continue;
        LocalPose& joint = pose[joints[i]];
        const Channel& channel = channels[i];
        if (channel.property == Channel::Position)
            joint.position = channel.Sample(seconds, {joint.position, 0});
        if (channel.property == Channel::Rotation)
            joint.rotation = Unpack(channel.Sample(seconds, Pack(joint.rotation)));
        if (channel.property == Channel::Scale) joint.scale = channel.Sample(seconds, {joint.scale, 0});
    }
}

}  // namespace kavrel
