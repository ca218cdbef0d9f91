#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// An authoring tool: puts a traffic light on every marker object in the scene.
class TrafficLightsGenerator : public Component {
public:
    /// The object that holds the scene's traffic lights.
    static constexpr char ContainerName[] = "Traffic Lights";

    Ref<Object> VehicleNodesContainer;
    /// The name of the markers, and of the template's child that is to stand on one.
    std::string WorkpieceName;
    Ref<Object> ConfigurateWorkpiecePrefab;

    /// Only empties the container. Throws without VehicleNodesContainer.
    void GenerateTrafficLightsPacks();
    /// Replaces the lights of an earlier run. They start on green and on red by turns, and their markers are hidden.
    void GenerateTrafficLightsOnWorkpiece();
    /// Drops destroyed objects from the lists of every light in the scene.
    void ClearTrafficLightsLinks();

    static void Describe(Description<TrafficLightsGenerator>& type);

private:
    void InitTrafficLightsContainer();
    void SpawnTrafficLightsWorkpieces();

    Ref<Object> trafficLightsContainer;
};

}  // namespace game
