#include "platform/scene/Object.h"

#include <vector>

namespace kavrel {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

// Slot 0 stands for "empty": its generation is never that of a handle.
constinit RefBase::Slot* RefBase::s_slots = &s_emptySlot;

Object::Object() {
    // Never freed, since static handles may be tested while the process exits.
    static auto& slots = *new std::vector<RefBase::Slot>{RefBase::s_emptySlot};
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(slots.size()));
        slots.push_back({nullptr, 1});
        RefBase::s_slots = slots.data();
    }
    m_slot = freeSlots.back();
    freeSlots.pop_back();
    slots[m_slot].object = this;
}

Object::~Object() {
    ++RefBase::s_slots[m_slot].generation;
    freeSlots.push_back(m_slot);
}

void RefBase::ThrowNull() const {
    throw NullReference(IsEmpty() ? "an empty reference was used" : "a destroyed object was used");
}

}  // namespace kavrel
