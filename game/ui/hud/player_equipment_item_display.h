#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

enum class TypeShop;

class GameItem;

/// The HUD's quick-use button for health kits or body armour, which shows how many the player owns.
class PlayerEquipmentItemDisplay : public Component {
public:
    Ref<GameItem> gameItem;
    Ref<engine::Label> amountText;
    /// Opens where more can be bought.
    Ref<engine::Button> shopButton;

    /// Tells every display that the count of an item has changed.
    static void CallEvent(const GameItem& item, int amount);

    /// Shows the count owned, and follows its changes while the display is enabled.
    void UpdateValue();
    /// Uses one, or goes to buy some when there are none.
    void UseEquipmentItem();

    static void Describe(Description<PlayerEquipmentItemDisplay>& type);

private:
    void OnEnable() override { UpdateValue(); }
    void OpenShopOnItem(TypeShop type) const;
    void ChangeText(const GameItem& item, int amount);

    bool initialized = false;
};

}  // namespace game
