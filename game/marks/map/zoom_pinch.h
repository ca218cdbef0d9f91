#pragma once

#include <string>

#include "engine/input/virtual_input.h"
#include "game/prelude.h"

namespace game {

/// Turns two fingers pinching into a zoom axis: apart gives a negative value, which zooms in.
class ZoomPinch : public Component {
public:
    std::string AxisName = "MapZoom";

    static void Describe(Description<ZoomPinch>& type);

private:
    void OnEnable() override { zoomAxis = engine::VirtualAxis::Create(AxisName); }
    void OnDisable() override { zoomAxis.Remove(); }
    void OnFrame() override;

    bool touching = false;
    engine::VirtualAxis zoomAxis;
    float deltaMagnitudeDiff = 0;  ///< pixels the fingers came closer in this frame
};

}  // namespace game
