#pragma once

#include "game/player/stat_displays/character_stat_display.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Shows a stat as a whole number on the label of its object.
class StatText : public CharacterStatDisplay {
public:
    void UpdateDisplayValue() override;

private:
    Ref<engine::Label> text;
};

}  // namespace game
