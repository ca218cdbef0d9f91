#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace game {

/// One row of the achievement list: picture, title, description, progress and reward.
class AchievementPanelItem : public Component {
public:
    Ref<engine::Image> m_IconAchieve;
    Ref<engine::Image> m_IconReward;
    Ref<engine::Slider> m_SliderProgress;
    Ref<engine::Label> m_Title;
    Ref<engine::Label> m_Info;
    Ref<engine::Label> m_LabelProgress;
    Ref<engine::Label> m_LabelReward;
    Ref<Object> m_CompliteIcon;
    Ref<engine::Image> m_BackgroundReward;
    Ref<engine::Image> m_SliderFill;

    void SetTitle(const std::string& title);
    /// Translated.
    void SetInfo(const std::string& key);
    void SetAchieveIcon(Ref<engine::Sprite> sprite, Color color);
    /// The bar, its label and the description come and go together.
    void SetActivateProgressBar(bool active);
    void SetProgress(int counter, int target);
    void SetReward(Ref<engine::Sprite> icon, Color iconColor, int amount, Color textColor);
    void SetViewColor(Color color);
    void SetActivateCompliteIcon(bool active);

    static void Describe(Description<AchievementPanelItem>& type);
};

}  // namespace game
