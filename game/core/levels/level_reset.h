#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

/// Reloads the running scene when clicked.
class LevelReset : public Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(const engine::Pointer&) override;
};

}  // namespace game
