#pragma once

#include "game/kit/activable_image.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace game {

/// The button of one tab of the upgrade screen.
class StatGroupButton : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Button> m_Button;
    Ref<engine::Image> m_Background;

    static void Describe(Description<StatGroupButton>& type);
};

/// The details of one stat, with the button that raises it.
class PageStatItemView : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Slider> m_ProgressBar;
    Ref<engine::Label> m_NameLabel;
    Ref<engine::Image> m_PlusBackground;
    Ref<engine::Button> m_RaiseButton;

    void SetProgress(int spentPoints, int mostPoints);
    void SetRaisable(bool raisable, Color buttonColor);

    static void Describe(Description<PageStatItemView>& type);
};

/// The row of one stat. Its button selects it, which shows its page.
class StatItemView : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Button> m_RaiseButton;
    Ref<ActivableImageComponent> activableImage;
    Ref<PageStatItemView> pageStatItemView;

    void SetSelected(bool selected);

    static void Describe(Description<StatItemView>& type);
};

}  // namespace game
