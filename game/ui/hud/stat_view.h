#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Font;
class Image;
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace game {

/// A row of a stat in the shop: its icon, its name, and a bar that fills smoothly to its value.
class StatView : public Component {
public:
    static constexpr float kNameSize = 29;

    Ref<engine::Image> m_Icon;
    Ref<engine::Label> m_StatName;
    Ref<engine::Slider> m_Slider;
    Ref<engine::Label> m_TxtCount;
    float m_SliderFillSpeed = 2;  ///< share of the remaining way, a second

    void SetIcon(Ref<engine::Sprite> sprite);
    /// Translates the name.
    void SetName(std::string_view name);
    void SetSlider(float min, float max);
    void SetValue(float value);

    static void Describe(Description<StatView>& type);

private:
    void OnFrame() override;

    float sliderValue = 0;
};

}  // namespace game
