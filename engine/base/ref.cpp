/*
 * Keeps the table by which handles tell living objects from dead ones: a handle is alive while its
 * serial equals the one stored in its slot.
 */
#include "engine/base/ref.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace engine {
namespace {

struct HandleTable {
    std::vector<uint32_t> Serials;
    std::vector<uint32_t> FreeSlots;
    uint32_t LastSerial = 0;
};

// Never destroyed: static objects may test their references until the process ends.
HandleTable& Table() {
    static auto* table = new HandleTable;
    return *table;
}

}  // namespace

uint32_t* Handle::serials_ = nullptr;

Tracked::Tracked() {
    HandleTable& table = Table();
    if (table.FreeSlots.empty()) {
        table.FreeSlots.push_back(static_cast<uint32_t>(table.Serials.size()));
        table.Serials.push_back(0);
        // Growing may move the vector's memory, and IsAlive reads through this pointer.
        Handle::serials_ = table.Serials.data();
    }
    handle_.slot_ = table.FreeSlots.back();
    table.FreeSlots.pop_back();
    // A reused slot gets a fresh serial, so handles to its former holder stay dead.
    handle_.serial_ = table.Serials[handle_.slot_] = ++table.LastSerial;
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    // The destructor calls this again after an early Retire, and the slot must be freed only once.
    if (!handle_.IsAlive()) return;
    Table().Serials[handle_.slot_] = 0;
    Table().FreeSlots.push_back(handle_.slot_);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = QualifiedName(pointerType);
    name.pop_back();
    throw Error("empty reference to {}", name);
}

}  // namespace engine
