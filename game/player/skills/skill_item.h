#pragma once

#include "game/player/skills/skill_type.h"

namespace game {

/// A skill as the shop sells it, which the skills' buttons and the unlock panel ask whether the player owns it, and
/// have give it. The shop's skill items fill it.
class ISkillItem {
public:
    virtual SkillType Skill() const = 0;
    virtual bool Owned() const = 0;
    /// Gives it to the player for nothing, as a reward.
    virtual void Grant() = 0;

protected:
    ~ISkillItem() = default;
};

}  // namespace game
