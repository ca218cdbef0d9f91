#pragma once

#include <vector>

#include "game/core/bases/found_instance.h"
#include "game/prelude.h"

namespace game {

/// The history of the nodes that a designer placed, one network at a time, with undo of the last.
class TrafficPointClick : public Component, public FoundInstance<TrafficPointClick> {
public:
    static constexpr std::string_view kVehicleNodes = "VehicleNodes";
    static constexpr std::string_view kPedestrianNodes = "PedestrianNodes";

    Ref<Object> CarsNode;        ///< the last node placed in the vehicles' network
    Ref<Object> PedestrainNode;  ///< the last node placed in the pedestrians' network
    /// Every node placed, in order.
    std::vector<Ref<Object>> tmpArray;

    /// The scene's one, or empty, and an error, when it has none.
    static Ref<TrafficPointClick> Instance();

    /// Destroys the last node placed, and makes the one before it the current node of its network.
    void CtrlZ();
    /// Takes away the links of the last node placed.
    void ClearLastLinks();

    static void Describe(Description<TrafficPointClick>& type);
};

}  // namespace game
