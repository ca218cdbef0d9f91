/*
 * Collects the items found among its children into a map by id, which the lookups then read. Init
 * does this once, while AssembleGameitems rebuilds the map at each call. Ids are settled as items
 * are added, so an item's own Init already sees its final id.
 */
#include "game/economy/items/items_manager.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(ItemsManager);

void ItemsManager::Describe(Description<ItemsManager>& type) {
    type.Field("ShowDebug", &ItemsManager::ShowDebug).Method("AssembleGameitems", &ItemsManager::AssembleGameitems);
}

void ItemsManager::Init() {
    // The flag is set before the work starts, so a nested call to Init cannot start a second
    // build.
    if (!std::exchange(inited, true)) AssembleGameitems();
}

const ItemsManager::ItemMap& ItemsManager::AssembleGameitems() {
    Items.clear();
    for (const Ref<GameItem>& item : Host().FindAllInChildren<GameItem>()) {
        AddItem(*item);
        // Runs even for an item that AddItem turned down.
        item->Init();
    }
    return Items;
}

bool ItemsManager::AddItem(GameItem& item) {
    const std::string& name = item.ShopVariables.Name;
    // The first item found keeps a shared id: of two items with id 7, the second takes its
    // object's serial number instead.
    if (Items.contains(item.ID)) {
        if (ShowDebug) Log::Warning("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.", name);
        GenerateID(item);
    }
    // If the replacement id is taken as well, emplace changes nothing and the item stays out of
    // the map.
    const bool isAdded = Items.emplace(item.ID, item).second;
    if (ShowDebug && isAdded) Log::Info("{0} Added item name : {1}", item.ID, item.Host().Name());
    if (ShowDebug && !isAdded) Log::Error("{} not added. An item with this ID already exists.", name);
    return isAdded;
}

void ItemsManager::GenerateID(GameItem& item) {
    item.ID = static_cast<int>(item.Host().Identity().Serial());
}

Ref<GameItem> ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        for (const auto& [key, item] : Items) {
            Log::Info("{} {} {}", key, item ? item->Host().Name() : "", item ? "False" : "True");
        }
    }
    const auto found = Items.find(id);
    return found == Items.end() ? nullptr : found->second;
}

}  // namespace game
