/*
 * Switches a label between an active and an inactive look. The transition flags decide whether
 * colour, text or both take part, and ActivableText writes to the label only when its check finds
 * that it doesn't have the wanted look yet.
 */
#include "game/kit/activable_text.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"

namespace game {

void TextTransitor::TextModifypData::Describe(Description<TextModifypData>& type) {
    type.Field("m_ActivateText", &TextModifypData::m_ActivateText)
        .Field("m_DeactivateText", &TextModifypData::m_DeactivateText);
}

void TextTransitor::ColorTintData::Describe(Description<ColorTintData>& type) {
    type.Field("m_ActivateColor", &ColorTintData::m_ActivateColor)
        .Field("m_DeactivateColor", &ColorTintData::m_DeactivateColor);
}

void TextTransitor::Describe(Description<TextTransitor>& type) {
    type.Field("m_Transition", &TextTransitor::m_Transition)
        .Field("m_TextModifyData", &TextTransitor::m_TextModifyData)
        .Field("m_ColorTintData", &TextTransitor::m_ColorTintData);
}

// The flags are independent: with ColorTint alone the colour changes and the text stays as it was.
void TextTransitor::SetActivate(engine::Label& label, bool active) const {
    if (HasFlag(m_Transition, TextTransition::ColorTint)) label.Color = m_ColorTintData.For(active);
    if (HasFlag(m_Transition, TextTransition::TextModify)) label.Text = m_TextModifyData.For(active);
}

// A part whose flag is off counts as matching, so with neither flag set the answer is true for
// both states. The label itself is compared, so changes made elsewhere are noticed.
bool TextTransitor::CheckActivate(const engine::Label& label, bool active) const {
    return (!HasFlag(m_Transition, TextTransition::ColorTint) ||
            LooksTheSame(label.Color, m_ColorTintData.For(active))) &&
           (!HasFlag(m_Transition, TextTransition::TextModify) || label.Text == m_TextModifyData.For(active));
}

void ActivableText::Describe(Description<ActivableText>& type) {
    type.Field("m_Text", &ActivableText::m_Text).Field("m_Transitor", &ActivableText::m_Transitor);
}

void ActivableText::SetActivateState(bool active) {
    if (!CheckActivate(active)) m_Transitor.SetActivate(*m_Text, active);
}

}  // namespace game
