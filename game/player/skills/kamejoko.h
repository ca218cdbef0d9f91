#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

/// A thrown ball of energy: pushed forward once when it starts, it hurts the plain targets that it meets and is
/// handed back to its pool after a while.
class Kamejoko : public Component {
public:
    static constexpr int kDamage = 1000;

    Ref<engine::Body> m_Rigidbody;
    float forceAdd = 0;
    float timeDisable = 0;  ///< seconds until it is handed back

    /// Throws it from where it stands. It runs when the ball is first shown, and whoever takes it from the pool again
    /// calls it.
    void OnStart() override;

    static void Describe(Description<Kamejoko>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::RoutineHandle hiding;
};

}  // namespace game
