#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class DataMaster;
class DateMaster;
class GameItemProperty;
class MarkForProperty;
class ShopInfoRequirementPanel;

/// The panel of the property whose map mark was tapped: what it costs and pays, and, once bought, how long until its
/// income can be collected.
class InteractivePanelContainer : public Component {
public:
    static constexpr std::string_view kClosePanelState = "ClosePanelState";

    Ref<engine::Label> Income;
    Ref<engine::Label> Price;
    Ref<engine::Label> Period;
    Ref<engine::Label> Description;
    Ref<engine::Label> NameProperty;
    Ref<engine::Label> Remaining;
    /// Empty while the panel is closed.
    Ref<MarkForProperty> CurrentProperty;
    Ref<Object> PricePanel;     ///< the price and the buy button
    Ref<Object> CheckedButton;  ///< collects the income
    Ref<engine::Button> TeleportButton;
    Ref<engine::Animator> InteractivePanelAnimator;
    Ref<Object> WaitingPanel;  ///< shown while there is no server time
    Ref<engine::Image> ImageOfProperty;
    Ref<ShopInfoRequirementPanel> RequirementPanel;
    Ref<engine::Image> PriceIcon;
    Ref<Object> DontHaveMoneyPanel;

    /// Set by a teleport, and cleared by the black screen that hides it.
    static bool TeleportState();
    static void SetTeleportState(bool state);

    /// Fills the panel for the property of the mark on that object.
    void SetValues(const GameItemProperty& gameItemProperty, Object& gameobject);
    void CheckedTimeStatus();

    // The panel's buttons.
    void Buy();
    /// Collects the income once its period has run out, and starts the next period.
    void SetMoney();
    void Teleport();
    /// Closes the panel.
    void CheckSetTrigger();

    void SetDefaultValue();
    /// Closes the panel, and tells so, when the device has no network.
    bool CheckInternet();
    void VipChangeHandler(int value);

    static void Describe(engine::Description<InteractivePanelContainer>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Whether the player may be moved to the property now.
    static bool CanTeleport();
    /// Adds the property's income to the wallet's total in the currency of its price.
    static void PayIncome(const GameItemProperty& property);

    bool _collectStatus = false;  ///< the income was collected since the panel was filled
    Ref<DataMaster> _dataMaster;
    Ref<DateMaster> _dateMaster;
    Ref<const GameItemProperty> lastProperty;
};

}  // namespace game
