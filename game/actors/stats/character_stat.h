#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class CharacterStatDisplay;

/// A value that drains and refills, such as health or stamina, and that keeps its display up to date.
class CharacterStat {
public:
    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    Ref<CharacterStatDisplay> StatDisplay;

    CharacterStat() = default;
    explicit CharacterStat(std::string name) : Name(std::move(name)) {}

    /// Refills it.
    void Setup() { Setup(Max, Max); }
    /// A maximum that is not positive leaves the old one.
    void Setup(float current, float max);

    // These keep it within 0..Max.
    /// Adds, and makes the display call attention to it.
    void Change(float amount);
    /// Adds quietly.
    void SetAmount(float amount) { Set(Current + amount); }
    void Set(float value);

    /// One physics step of regeneration.
    void DoFixedUpdate();
    /// What one step adds.
    float RegenModifier() const { return RegenPerSecond * Time::kStep; }
    /// Redraws the display.
    void SlowUpdate() const;

    static void Describe(Description<CharacterStat>& type);

private:
    float untilRedraw_ = 0;  ///< seconds of regeneration
};

}  // namespace game
