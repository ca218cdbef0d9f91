/*
 * Turns a tap on a property's map mark into an open, filled panel. The panel's parts are looked up
 * once at the start; a tap then checks the network, opens the panel if it is closed, and hands the
 * property to the container. The marks that use one container share its CurrentProperty as their
 * sign that the panel is open.
 */
#include "game/economy/properties/mark_for_property.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/properties/check_internet.h"
#include "game/economy/properties/interactive_panel_container.h"

namespace game {
ENGINE_TYPE(MarkForProperty);

void MarkForProperty::Describe(Description<MarkForProperty>& type) {
    type.Extends<MarkForMiniMap>()
        .Field("GameItemProperty", &MarkForProperty::GameItemProperty)
        .Field("PropertyPanel", &MarkForProperty::PropertyPanel)
        .Field("InteracitvePanel", &MarkForProperty::InteracitvePanel);
}

void MarkForProperty::OnStart() {
    if (PropertyPanel) {
        PropertyPanelAnimator = PropertyPanel->Find<engine::Animator>();
        CheckInternet = PropertyPanel->Find<game::CheckInternet>();
    }
    if (InteracitvePanel) Container = InteracitvePanel->Find<InteractivePanelContainer>();
}

void MarkForProperty::DrawIcon() {
    MarkForMiniMap::DrawIcon();
    MakeTappable();
}

bool MarkForProperty::ConnectInternet() {
    // Without the component only the device is asked and no notice is shown. Before "::" the name
    // means the class, not the member.
    return CheckInternet ? CheckInternet->ConnectInternet() : !CheckInternet::CheckInternetConnection();
}

void MarkForProperty::MarckOnClick() {
    if (!ConnectInternet()) return;
    Log::Info("MarkForProperty");
    if (!Container || !GameItemProperty) return;
    // If the panel is already open for another mark, it is only refilled, without starting the
    // opening again.
    if (!Container->CurrentProperty) {
        if (PropertyPanelAnimator) PropertyPanelAnimator->SetBool(kOpenPanelState, true);
        Container->Host().SetActive(true);
    }
    // The host is passed so that SetValues can find this mark on it and keep it as
    // CurrentProperty.
    Container->SetValues(*GameItemProperty, Host());
}

}  // namespace game
