#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

class GameItem;

/// The HUD's quick-use button for health kits or body armour, which shows how many the player owns.
class PlayerEquipmentItemDisplay : public Component {
public:
    Ref<GameItem> gameItem;
    Ref<engine::Label> amountText;

    /// Tells every display that the count of an item has changed.
    static void CallEvent(const GameItem& item, int amount);

    void UpdateValue();
    /// Uses one, if that would help.
    void UseEquipmentItem();

    static void Describe(Description<PlayerEquipmentItemDisplay>& type);

private:
    void OnEnable() override { UpdateValue(); }
    void OnDisable() override;
    void ChangeText(const GameItem& item, int amount);

    bool initialized = false;
};

}  // namespace game
