#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class FadeGroup;
}

namespace game {

/// Asks once for a rating in the store, when the player has been playing for a day or more.
class RateGamePanel : public Component {
public:
    static constexpr std::string_view StringKey = "RateGamePanelShown";
    /// The name under which the settings give the store's page of the game.
    static constexpr std::string_view kStoreLink = "rate";

    int hoursAfterWhichShowPanel = 24;
    Ref<engine::FadeGroup> canvasGroup;
    /// The store's page of the game, from the settings.
    std::string link;

    /// More whole hours than the panel waits for have passed since the first game.
    bool IsItRightTime() const;
    void OpenLink();
    void HidePanel();

    static void Describe(Description<RateGamePanel>& type);

private:
    void OnCreate() override { Show(false); }
    void OnStart() override;
    void Show(bool shown) const;
    void Answered();
};

}  // namespace game
