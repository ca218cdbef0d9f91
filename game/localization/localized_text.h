#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Font;
class Label;
}  // namespace engine

namespace game {

class LocalizationManager;

/// Keeps the label on its object translated. The text that the label starts with is the key.
class LocalizedText : public Component {
public:
    void TranslateText();
    void SetTextAndFont(std::string text, Ref<engine::Font> font);
    const std::string& GetText() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<engine::Label> uiText;
    std::string keyString;
};

/// Gives the label on its object the current language's font, once somebody has supplied the manager.
class LocalizedFont : public Component {
public:
    Ref<LocalizationManager> localizationManager;

    void PostResolved();
    void ApplyFont();

private:
    Ref<engine::Label> uiText;
};

}  // namespace game
