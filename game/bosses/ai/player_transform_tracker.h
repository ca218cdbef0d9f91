#pragma once

#include "game/prelude.h"

namespace game {

class SelectPlayerTransformDecision;

/// Sits on the player's body and tells the bosses' target decision where the player is.
class PlayerTransformTracker : public Component {
public:
    Ref<SelectPlayerTransformDecision> m_Decision;

    static void Describe(Description<PlayerTransformTracker>& type);

private:
    void OnEnable() override;
};

}  // namespace game
