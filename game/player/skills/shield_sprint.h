#pragma once

#include "game/prelude.h"

namespace game {

/// Hurts the plain targets that its trigger meets.
class ShieldSprint : public Component {
public:
    int dmg = 0;

    static void Describe(Description<ShieldSprint>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
