/*
 * Stores the value and maximum that a widget draws, and redraws whenever a value is set. A timer
 * can redraw as well, for widgets that ask for it.
 */
#include "game/actors/stats/character_stat_display.h"

#include "engine/reflect/description.h"

namespace game {

void CharacterStatDisplay::Describe(Description<CharacterStatDisplay>& type) {
    type.Field("current", &CharacterStatDisplay::current)
        .Field("max", &CharacterStatDisplay::max)
        .Field("DoSlowUpdate", &CharacterStatDisplay::DoSlowUpdate)
        .Field("SlowUpdateRate", &CharacterStatDisplay::SlowUpdateRate);
}

void CharacterStatDisplay::OnCreate() {
    if (DoSlowUpdate) CallRepeatedly(SlowUpdateRate, SlowUpdateRate, &CharacterStatDisplay::SlowUpdate);
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    // The maximum goes first because SetCurrent clamps to it: with an old maximum of 100, a value
    // of 150 out of 200 would be cut to 100.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = max > 0 ? engine::Clamp(value, 0, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0) max = value;
}

}  // namespace game
