#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Lets a chain of bones hang from the animated pose and trail behind as the body moves, as a cape does. The chain is
/// its object and, below it, the first child of each bone. It works on the pose after the animators, and takes that
/// pose afresh each time it is enabled.
class Cloth : public Component {
public:
    Vec3 TipOffset{0, -0.4f, 0};  ///< where the last bone ends, in its own axes
    float Stiffness = 6;          ///< per second: how fast it goes back to the animated pose
    float Damping = 30;           ///< per second: how fast the air takes its speed, which makes it trail
    Vec3 Gravity{0, -9.81f, 0};   ///< metres per second squared

    static void Describe(Description<Cloth>& type);

private:
    struct Point {
        Vec3 Position;
        Vec3 Previous;
    };

    void OnEnable() override { points_.clear(); }
    void OnLateFrame() override;

    std::vector<Ref<Object>> Chain() const;
    Vec3 EndOf(const std::vector<Ref<Object>>& chain, size_t bone) const;

    std::vector<Point> points_;  ///< where each bone ends
};

}  // namespace engine
