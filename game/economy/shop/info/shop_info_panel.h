#pragma once

#include "game/economy/items/game_item.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// A panel of the shop that describes the selected item. Each kind of item has one of its own.
class ShopInfoPanel : public Component {
public:
    ItemsTypes Type = ItemsTypes::None;  ///< the kind that it serves
    Ref<engine::Label> ItemName;
    Ref<engine::Label> Description;

    /// The name and description, translated, in capitals.
    virtual void ShowInfo(const GameItem& incItem);

    /// Translated, in capitals, in the language's font.
    static void ShowTranslated(engine::Label& label, std::string_view key);
    /// Wraps a value in the colour that the panels pick values out with.
    static std::string Highlighted(std::string_view value);
    /// The name of a value, translated, with the space that follows it.
    static std::string Caption(std::string_view key);
    /// In capitals, but for the colour tags.
    static std::string Capitals(std::string_view lines);
    /// The name of a kind of ammunition, translated.
    static std::string AmmoName(AmmoTypes type);

    static void Describe(engine::Description<ShopInfoPanel>& type);
};

/// Shows an item's icon besides its name; the panel of any kind without one of its own.
class ShopInfoPanelDefault : public ShopInfoPanel {
public:
    Ref<engine::Image> Icon;

    void ShowInfo(const GameItem& incItem) override;

    static void Describe(engine::Description<ShopInfoPanelDefault>& type);
};

}  // namespace game
