/*
 * Holds a bounded value, regenerates it step by step and pushes it to an optional display. Direct
 * changes redraw at once, while regeneration redraws about once a second.
 */
#include "game/actors/stats/character_stat.h"

#include "engine/reflect/description.h"
#include "game/actors/stats/character_stat_display.h"

namespace game {
namespace {

constexpr float kRedrawPeriod = 1;  // seconds

}  // namespace

void CharacterStat::Describe(Description<CharacterStat>& type) {
    type.Field("Name", &CharacterStat::Name)
        .Field("Max", &CharacterStat::Max)
        .Field("Current", &CharacterStat::Current)
        .Field("RegenPerSecond", &CharacterStat::RegenPerSecond)
        .Field("StatDisplay", &CharacterStat::StatDisplay);
}

void CharacterStat::Setup(float current, float max) {
    if (max > 0) Max = max;
    Current = std::min(current, Max);
    // The display takes the maximum first, the reverse of this method's own order.
    if (StatDisplay) StatDisplay->Setup(Max, Current);
}

void CharacterStat::Change(float amount) {
    SetAmount(amount);
    // The display hears the requested amount, not the applied one: adding 10 at 95 of 100 stops at
    // 100 but reports 10.
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void CharacterStat::Set(float value) {
    Current = engine::Clamp(value, 0, Max);
    SlowUpdate();
}

void CharacterStat::DoFixedUpdate() {
    if (RegenPerSecond == 0) return;
    // A full stat returns early, so it causes no redraws.
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current = std::min(Current + RegenModifier(), Max);
    // Runs down only while regenerating, and starts at 0, so the first step redraws.
    untilRedraw_ -= Time::kStep;
    // The last step redraws too, or the display would stay just short of full.
    if (untilRedraw_ > 0 && Current < Max) return;
    untilRedraw_ = kRedrawPeriod;
    SlowUpdate();
}

void CharacterStat::SlowUpdate() const {
    if (StatDisplay) StatDisplay->SetCurrent(Current);
}

}  // namespace game
