#pragma once

#include "game/prelude.h"

namespace game {

/// A trigger in front of a walker, which holds it back until a second after the way is clear.
class DummyNPCSensor : public Component {
public:
    bool CanMove() const { return counter <= 0; }

private:
    void OnDisable() override { counter = 0; }
    void OnTriggerStay(engine::Collider&) override;
    void OnFrame() override;

    float counter = 0;  ///< seconds
};

}  // namespace game
