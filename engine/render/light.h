#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

enum class LightKind { Point, Sun };

/// A lamp at its object, or the sun shining along its object's forward direction. Only the sun throws shadows.
class Light : public Component {
public:
    LightKind Kind = LightKind::Point;
    engine::Color Color;
    float Intensity = 1;
    float Range = 8;  ///< metres that a lamp reaches

    static void Describe(Description<Light>& type);

private:
    void OnEnable() override { entry_.Join(*this); }
    void OnDisable() override { entry_.Leave(); }

    LiveList<Light>::Entry entry_;
};

}  // namespace engine
