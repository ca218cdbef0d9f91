#pragma once

#include "game/prelude.h"

namespace engine {
class Dropdown;
}  // namespace engine

namespace game {

/// The language drop-down of the settings. An option's index is the value of its language.
class LanguageView : public Component {
public:
    Ref<engine::Dropdown> languageDropdown;

    void LoadLanguageSettings();
    void SetLanguage();

    static void Describe(Description<LanguageView>& type);

private:
    void OnStart() override { LoadLanguageSettings(); }
};

}  // namespace game
