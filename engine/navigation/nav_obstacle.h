#pragma once

#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

struct NavCut;

/// Carves a box out of the navigation mesh while it is enabled. The hole follows the object.
class NavObstacle : public Component {
public:
    Vec3 Center;              ///< local
    Vec3 Size = Vec3::One();  ///< local

    /// The upright box around it, in the world.
    NavCut Cut() const;

    static void Describe(Description<NavObstacle>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    LiveList<NavObstacle>::Entry entry_;
};

}  // namespace engine
