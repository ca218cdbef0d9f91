#pragma once

#include <string>

#include "game/kit/transitions.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Switches a label between an active and an inactive colour and text.
struct TextTransitor {
    struct TextModifypData {
        std::string m_ActivateText;
        std::string m_DeactivateText;

        const std::string& For(bool active) const { return active ? m_ActivateText : m_DeactivateText; }
        static void Describe(Description<TextModifypData>& type);
    };
    struct ColorTintData {
        Color m_ActivateColor;
        Color m_DeactivateColor;

        Color For(bool active) const { return active ? m_ActivateColor : m_DeactivateColor; }
        static void Describe(Description<ColorTintData>& type);
    };

    TextTransition m_Transition = TextTransition::None;
    TextModifypData m_TextModifyData;
    ColorTintData m_ColorTintData;

    void SetActivate(engine::Label& label, bool active) const;
    /// Whether the label shows that state already.
    bool CheckActivate(const engine::Label& label, bool active) const;

    static void Describe(Description<TextTransitor>& type);
};

/// A label with an active and an inactive look.
struct ActivableText {
    Ref<engine::Label> m_Text;
    TextTransitor m_Transitor;

    void SetActivateState(bool active);
    bool CheckActivate(bool active) const { return m_Transitor.CheckActivate(*m_Text, active); }

    static void Describe(Description<ActivableText>& type);
};

}  // namespace game
