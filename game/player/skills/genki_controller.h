#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

/// The thrown energy ball: it flies at the speed it was given and hurts whatever it passes through, for a while.
class GenkiController : public Component {
public:
    int damage = 0;
    float lifeTime = 0;  ///< seconds
    Ref<engine::Body> m_Rigidbody;

    /// Shows the ball there, at rest.
    void Init(Vec3 position);
    /// The speed is scaled by the frame time once, at the throw.
    void GenkiMove(Vec3 direction, float speed);

    static void Describe(Description<GenkiController>& type);

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float totalTime = 0;  ///< seconds since Init
};

}  // namespace game
