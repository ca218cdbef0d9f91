#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

/// Keeps a corpse afloat, until the player loses sight of it.
class RagdollDrowning : public Component {
public:
    void Init(Object& hipsBone, float hight);

private:
    void OnDisable() override { hips = nullptr; }
    void OnStep() override;

    Ref<engine::Body> hips;  ///< set while it is at work
    float waterHight = 0;
};

}  // namespace game
