/*
 * Keeps placed nodes as a stack: CtrlZ pops and destroys the newest, and ClearLastLinks strips the
 * newest of its links. A node's network is told by the name of its parent object.
 */
#include "game/tools/roads/traffic_point_click.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "game/traffic/roads/node.h"

namespace game {

ENGINE_TYPE(TrafficPointClick);

void TrafficPointClick::Describe(Description<TrafficPointClick>& type) {
    type.Field("CarsNode", &TrafficPointClick::CarsNode)
        .Field("PedestrainNode", &TrafficPointClick::PedestrainNode)
        .Field("tmpArray", &TrafficPointClick::tmpArray)
        .Method("CtrlZ", &TrafficPointClick::CtrlZ)
        .Method("ClearLastLinks", &TrafficPointClick::ClearLastLinks);
}

Ref<TrafficPointClick> TrafficPointClick::Instance() {
    // The base class is named because a plain Instance() would call this same method without end.
    const Ref<TrafficPointClick> found = FoundInstance::Instance();
    if (!found) Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return found;
}

void TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    // An entry whose object is already gone is still popped, so undo moves on to the one before.
    if (const Ref<Object> last = tmpArray.back()) last->DestroyNow();
    tmpArray.pop_back();
    if (tmpArray.empty() || !tmpArray.back()) return;

    Object& current = *tmpArray.back();
    const Ref<Object> network = current.Parent();
    if (!network) return;
    // The two names differ, so at most one field changes and the other network keeps its current
    // node.
    if (network->Name() == kVehicleNodes) CarsNode = current;
    if (network->Name() == kPedestrianNodes) PedestrainNode = current;
}

void TrafficPointClick::ClearLastLinks() {
    if (tmpArray.empty()) return;
    if (!tmpArray.back()) throw engine::Error("the last node placed is gone");
    tmpArray.back()->Get<Node>().NodeLinks.clear();
}

}  // namespace game
