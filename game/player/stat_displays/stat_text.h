#pragma once

#include "game/actors/stats/character_stat_display.h"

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
