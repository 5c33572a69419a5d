/*
 * Keeps the table that turns object ids into pointers. A new object takes a freed slot if there is
 * one, or else adds a slot, and its id records the slot's index and generation.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is never used, so a zero id means "none".
std::vector<Slot>& Slots() {
    // A function-local static is built on first use, so objects created during static
    // initialisation find the table ready.
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t gLive = 0;
}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = this;
    id_ = {index, slots[index].generation};
    ++gLive;
}

Object::~Object() {
    auto& slot = Slots()[id_.index];
    slot.object = nullptr;
    // Makes old ids fail: id {3, 1} no longer matches once slot 3 is at generation 2, even when a
    // new object takes the slot.
    ++slot.generation;
    FreeSlots().push_back(id_.index);
    --gLive;
}

Object* Object::Resolve(ObjectId id) {
    if (!id.IsValid()) return nullptr;
    auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() {
    return gLive;
}

}  // namespace eng
