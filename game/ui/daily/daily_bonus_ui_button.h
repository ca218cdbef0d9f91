#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class DailyBonusesManager;

/// How a day of the ladder stands to today.
enum class TypeDailyBonusDay { oldDay, currentDay, newDay };

/// One day on the daily reward's panel: what it pays, and whether it is paid, today or to come.
class DailyBonusUIButton : public Component {
public:
    int BonusID = 0;  ///< the day's place on the ladder
    Ref<engine::Label> m_TextReward;
    Ref<engine::Label> txtDay;
    Ref<engine::Image> m_Icon;
    Ref<engine::Image> m_BackGround;
    Ref<Object> m_OldBorder;
    Ref<Object> m_NewBorder;
    Ref<Object> m_Checkmark;
    Ref<Object> m_Holder;
    Ref<DailyBonusesManager> m_Manager;

    void SetStateDailyBones(TypeDailyBonusDay state);
    void ActivateCheckMark(bool value);
    void SetIcon(Ref<engine::Sprite> sprite);
    void TextReward(std::string text);
    void SetTextDay(int day);
    /// In colour when normal, else grey.
    void SetIconBehavior(bool normal);
    void ActivateIcon(bool value);
    void ActivateHolder(bool value);
    void SetBgColor(Color color);
    void OnClick();

    TypeDailyBonusDay State() const { return state; }

    static void Describe(Description<DailyBonusUIButton>& type);

private:
    TypeDailyBonusDay state = TypeDailyBonusDay::newDay;
    bool grey = false;
};

}  // namespace game
