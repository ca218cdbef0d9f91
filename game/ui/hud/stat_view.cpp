/*
 * Fills one stat row. SetValue writes the number at once but only stores the bar's target, and
 * OnFrame moves the bar towards it over the next frames.
 */
#include "game/ui/hud/stat_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/localization/localization_manager.h"

namespace game {

ENGINE_TYPE(StatView);

void StatView::Describe(Description<StatView>& type) {
    type.Field("m_Icon", &StatView::m_Icon)
        .Field("m_StatName", &StatView::m_StatName)
        .Field("m_Slider", &StatView::m_Slider)
        .Field("m_TxtCount", &StatView::m_TxtCount)
        .Field("m_SliderFillSpeed", &StatView::m_SliderFillSpeed);
}

void StatView::SetIcon(Ref<engine::Sprite> sprite) {
    m_Icon->Sprite = std::move(sprite);
}

void StatView::SetName(std::string_view name) {
    LocalizationManager::Instance()->Show(*m_StatName, name);
    // Set after Show, so that the row's size holds over one the translation may apply.
    m_StatName->FontSize = kNameSize;
}

void StatView::SetSlider(float min, float max) {
    m_Slider->SetLimits(min, max);
    // The bar restarts from its minimum, and OnFrame fills it again towards the stored target.
    m_Slider->SetValue(min);
}

void StatView::SetValue(float value) {
    sliderValue = value;
    m_TxtCount->Text = fmt::format("{}", value);
}

void StatView::OnFrame() {
    // At speed 2, a frame of 0.05 seconds covers a tenth of the way: from 0 towards 50 the bar
    // goes to 5, then 9.5. The clamp keeps a long frame from overshooting.
    const float share = std::clamp(m_SliderFillSpeed * Time::RealDelta(), 0.f, 1.f);
    m_Slider->SetValue(m_Slider->Value() + (sliderValue - m_Slider->Value()) * share);
}

}  // namespace game
