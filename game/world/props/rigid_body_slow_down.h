#pragma once

#include "engine/physics/body.h"
#include "game/prelude.h"

namespace game {

/// Keeps a loose body near its parent, and at about the speed of another.
class RigidBodySlowDown : public Component {
public:
    float MaxSpeed = 3;  ///< m/s against MainRigidbody
    Ref<engine::Body> MainRigidbody;

    static void Describe(Description<RigidBodySlowDown>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<engine::Body> rigidbody;
    Ref<Object> parrantTransform;
    float StartDistanceToParant = 0;
};

}  // namespace game
