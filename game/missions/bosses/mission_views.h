#pragma once

#include "engine/math/curve.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace game {

class MissionConfigBase;

/// One reward on the start page: its icon and its title.
class RewardView : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Label> m_Label;

    void SetIcon(Ref<engine::Sprite> sprite, Color color);
    void SetIcon(Ref<engine::Sprite> sprite);
    void SetLabel(std::string text);

    static void Describe(Description<RewardView>& type);
};

/// The page that tells what a mission is before the player takes it on.
class StartMissionView : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Label> m_TitleLabel, m_DefinitionLabel, m_ObjectiveLabel;
    Ref<Object> m_RewardHolder;

    /// Shows the mission's texts, and a copy of the template for each of its rewards.
    void Fill(const MissionConfigBase& mission, RewardView& rewardTemplate);

    static void Describe(Description<StartMissionView>& type);
};

/// The page that tells the player that the mission was lost.
class DefeatMissionView : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Label> m_TitleLabel, m_DefinitionLabel, m_ObjectiveLabel;

    void Fill(const MissionConfigBase& mission);

    static void Describe(Description<DefeatMissionView>& type);
};

/// The boss's health bar, which shakes when the boss is hurt.
class BossView : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Label> m_Label;
    Ref<engine::Slider> m_Slider;
    Ref<Object> m_Holder;
    float m_ShakePower = 1;  ///< canvas units
    float m_ShakeSpeed = 1;  ///< shakes a second
    float m_TimerShake = 1;  ///< through the shake, from 0 to 1
    engine::Curve m_OffsetX, m_OffsetY;

    /// A value below 1 starts a shake.
    void SetValue(float value);

    static void Describe(Description<BossView>& type);

private:
    void OnEnable() override { m_TimerShake = 1; }
    void OnFrame() override;
};

}  // namespace game
