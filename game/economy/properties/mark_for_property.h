#pragma once

#include "game/marks/map/mark_for_mini_map.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class CheckInternet;
class GameItemProperty;
class InteractivePanelContainer;

/// A property's mark on the map, which opens the property's panel when tapped.
class MarkForProperty : public MarkForMiniMap {
public:
    static constexpr std::string_view kOpenPanelState = "OpenPanelState";

    Ref<game::GameItemProperty> GameItemProperty;
    Ref<Object> PropertyPanel;
    Ref<Object> InteracitvePanel;

    void DrawIcon() override;
    void MarckOnClick() override;
    /// Shows the connection notice when the device has no network, and tells whether it has one.
    bool ConnectInternet();

    static void Describe(Description<MarkForProperty>& type);

private:
    void OnStart() override;

    Ref<engine::Animator> PropertyPanelAnimator;
    Ref<game::CheckInternet> CheckInternet;
    Ref<InteractivePanelContainer> Container;
};

}  // namespace game
