#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ActivableImageComponent;

/// The tabs of the settings page.
enum class StateSetting { Game, Sound };

/// The content of one tab.
struct SettingPanel {
    Ref<Object> Panel;

    static void Describe(Description<SettingPanel>& type);
};

/// Shows one tab of the settings page at a time. The tabs, their buttons and their labels are parallel lists.
class N_SettingController : public Component {
public:
    std::vector<SettingPanel> settingPanel;
    std::vector<Ref<ActivableImageComponent>> buttons;
    std::vector<Ref<engine::Label>> texts;

    /// A tab button, by way of the ad gate.
    void OnClickChange(StateSetting state);
    void ChangeUI(StateSetting state);

    static void Describe(Description<N_SettingController>& type);

private:
    void OnStart() override;

    StateSetting stateSetting = StateSetting::Game;
};

}  // namespace game
