#pragma once

#include <map>

#include "game/core/bases/found_instance.h"
#include "game/economy/items/game_item.h"

namespace game {

/// The registry of the items that lie below it, by id.
class ItemsManager : public Component, public FoundInstance<ItemsManager> {
public:
    using ItemMap = std::map<int, Ref<GameItem>>;

    bool ShowDebug = false;
    ItemMap Items;

    /// Builds the registry once.
    void Init();
    const ItemMap& AssembleGameitems();
    /// An item whose id is taken gets another, which lasts only for this run.
    bool AddItem(GameItem& item);
    static void GenerateID(GameItem& item);

    /// Empty when no item has that id.
    Ref<GameItem> GetItem(int id) const;

    /// The item of that class with the lowest id that matches the parameters.
    template <class T>
    Ref<T> FindItem(std::initializer_list<GameItem::Parameter> parametrs = {}) const {
        for (const ItemMap::value_type& entry : Items) {
            const Ref<T> item = entry.second.As<T>();
            if (item && item->SameParametrWithOther(parametrs)) return item;
        }
        return {};
    }

    static void Describe(Description<ItemsManager>& type);

private:
    bool inited = false;
};

}  // namespace game
