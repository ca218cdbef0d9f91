#pragma once

#include "game/prelude.h"

namespace game {

class DrivableVehicle;

/// Makes the contacts of a part that has a body of its own, such as a turret, count as its vehicle's.
class CollisionRerouting : public Component {
public:
    Ref<DrivableVehicle> Reciever;

    static void Describe(Description<CollisionRerouting>& type);

private:
    void OnContactEnter(const engine::Contact& contact) override;
};

}  // namespace game
