#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

struct UniversalReward;

/// The pop-up of a completed achievement: its picture, its name and what it paid. Play stands still until it is
/// closed.
class AchievmentCompleteViewController : public Component, public SceneInstance<AchievmentCompleteViewController> {
public:
    Ref<Object> m_ViewPanel;
    Ref<engine::Image> m_Icon;
    Ref<engine::Label> m_Name;
    /// One line for each kind of pay; a kind that the reward lacks is hidden.
    Ref<engine::Label> m_MoneyLine;
    Ref<engine::Label> m_GemLine;
    Ref<engine::Label> m_ExpLine;

    /// Without a picture the icon is hidden.
    void Show(Ref<engine::Sprite> picture, const std::string& name, const UniversalReward& rewards);
    /// The close button: hides the pop-up and resumes play.
    void Close();
    bool IsShown() const;

    static void Describe(Description<AchievmentCompleteViewController>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
