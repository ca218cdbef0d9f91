#pragma once

#include <vector>

#include "game/player/skills/skill_item.h"
#include "game/player/skills/skill_type.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class IRewardPanel;
class SkillController;

/// Offers a locked skill for a rewarded video. Play rests while it is open.
class UnlockSkillPanel : public Component {
public:
    Ref<engine::Label> titleSkill;
    Ref<engine::Image> reviewSkill;
    Ref<engine::Button> unlockSkillBtn;
    std::vector<Ref<ISkillItem>> gameItemSkill;  ///< indexed by SkillType
    Ref<SkillController> skillController;
    Ref<IRewardPanel> rewardPanel;  ///< shows the skill that was unlocked

    /// Opens the panel on that skill, and pauses play.
    void SetData(SkillType type);
    void UnlockSkill();
    /// Gives the first skill without a video.
    void UnlockSlamSkill();
    void ClosePanel();

    SkillType CurrentType() const { return currentType; }

    static void Describe(Description<UnlockSkillPanel>& type);

private:
    void OnCreate() override;
    void Grant(SkillType type);
    void GrantCurrent() { Grant(currentType); }

    SkillType currentType = SkillType::Slam;
};

/// Hides the skill buttons while it is enabled.
class SkillStatus : public Component {
public:
    static void Describe(Description<SkillStatus>& type);

private:
    void OnEnable() override { Show(false); }
    void OnDisable() override { Show(true); }
    static void Show(bool on);
};

}  // namespace game
