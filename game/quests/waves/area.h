#pragma once

#include "game/prelude.h"

namespace engine {
class Collider;
}

namespace game {

/// The trigger round a wave's arena: it tells the quest whether the player is inside, and when a fighting player has
/// gone too far from its bounds.
class Area : public Component {
public:
    Ref<engine::Collider> coll;
    Ref<Object> playerTransform;
    bool beyond = false;

    static void Describe(Description<Area>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;
};

}  // namespace game
