// The super-hero's five skills: their effects, camera paths, buttons and the panel that unlocks them.
#pragma once

#include "game/player/skills/skill_type.h"
#include "sample/prelude.h"

namespace game {
class GameItemSkill;
}

namespace sample {

/// Puts the skill items below the registry.
void AddSkillItems(Object& itemsRoot);
game::GameItemSkill& SkillItem(game::SkillType type);

/// The skills as the shop's preview dummy `model` shows them: their effects, without harm, in the preview room.
void AddSkillPreview(Object& model, Object& room);

/// Sets up the hero's skill controller, with its effects, its buttons on the HUD and the unlock panel.
void AddSkills(Object& hero);

}  // namespace sample
