/*
 * Poses scene objects from a blend of two clips. Bind resolves the channels of a clip to slots,
 * one for each pair of object and property, which the bound clips share. Apply samples the
 * previous clip into end 0 of its slots and the current one into end 1, then writes the mix of
 * both ends. A clip that was not bound is skipped, so Bind has to come first.
 */
#include "platform/animation/ObjectPoser.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {
namespace {

Ref<SceneObject> FindTarget(SceneObject& root, const std::string& target) {
    Ref<SceneObject> found = target == "." ? root : root.FindChild(target);
    root.Walk([&](SceneObject& object) {
        // The walk goes on after a match, so the check on `found` is what lets the first one win.
        if (!found && object.Name() == target) found = object;
    });
    return found;
}

Vector4 Read(const SceneObject& object, Channel::Property property) {
    if (property == Channel::Position) return {object.LocalPosition(), 0};
    if (property == Channel::Rotation) return Pack(object.LocalRotation());
    return property == Channel::Scale ? Vector4(object.LocalScale(), 0) : Vector4(object.IsActiveSelf());
}

void Write(SceneObject& object, Channel::Property property, Vector4 from, Vector4 to, float weight) {
    switch (property) {
        case Channel::Position: return object.SetLocalPosition(Lerp(from, to, weight));
        case Channel::Rotation: return object.SetLocalRotation(Unpack(MixRotations(from, to, weight)));
        case Channel::Scale: return object.SetLocalScale(Lerp(from, to, weight));
        // A switch cannot be blended: whatever the weight, the current end decides.
        case Channel::Active: return object.SetActive(to.x != 0);
    }
}

}  // namespace

size_t ObjectPoser::SlotFor(Ref<SceneObject> object, Channel::Property property) {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].object == object && m_slots[i].property == property) return i;
    }
    // The resting value is read just once, when the slot is made; a clip bound later shares it,
    // even if the object has moved by then. A missing object gets a slot too, which keeps the
    // slots of a binding in step with the clip's channels.
    m_slots.push_back({object, property, object ? Read(*object, property) : Vector4(0)});
    return m_slots.size() - 1;
}

void ObjectPoser::Bind(const AnimationClip& clip, SceneObject& root) {
    if (std::ranges::count(m_bindings, &clip, &Binding::clip) > 0) return;
    Binding& binding = m_bindings.emplace_back(Binding{&clip});
    for (const Channel& channel : clip.channels) {
        const Ref<SceneObject> object = FindTarget(root, channel.target);
        if (!object) Log::Error("{}: the clip {} finds no \"{}\"", root.Path(), clip.Path(), channel.target);
        binding.slots.push_back(SlotFor(object, channel.property));
    }
}

void ObjectPoser::Sample(ClipBlend::Point point, int end) {
    const auto binding = std::ranges::find(m_bindings, point.clip, &Binding::clip);
    if (binding == m_bindings.end()) return;
    for (size_t i = 0; i < binding->slots.size(); ++i) {
        Slot& slot = m_slots[binding->slots[i]];
        // The first sample of a slot in this round sets both ends to rest. If then only the
        // current clip moves it, from 0 to 8, a weight of 0.25 writes 2.
        if (!std::exchange(slot.moved, true)) slot.ends[0] = slot.ends[1] = slot.rest;
        slot.ends[end] = point.clip->channels[i].Sample(point.seconds, slot.rest);
    }
}

void ObjectPoser::Apply(const ClipBlend& blend) {
    Sample(blend.previous, 0);
    Sample(blend.current, 1);
    // By index: an object that is switched on here may bind more clips as it wakes.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        if (!std::exchange(slot.moved, false) || !slot.object) continue;
        Write(*slot.object, slot.property, slot.ends[0], slot.ends[1], blend.weight);
    }
}

}  // namespace kavrel
