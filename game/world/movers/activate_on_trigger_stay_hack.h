#pragma once

#include "game/prelude.h"

namespace game {

/// Makes its object one that hears of what stays in its triggers, and does nothing with it.
class ActivateOnTriggerStayHack : public Component {
public:
    static void Describe(Description<ActivateOnTriggerStayHack>&) {}

private:
    void OnTriggerStay(engine::Collider&) override {}
};

}  // namespace game
