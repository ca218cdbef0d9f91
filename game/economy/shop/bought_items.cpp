/*
 * Keeps owned counts by item id in memory and stores them as two parallel arrays, where equal
 * positions form one entry. Changes to the map reach the profile only through a save.
 */
#include "game/economy/shop/bought_items.h"

#include "engine/base/checked.h"
#include "game/core/profile/base_profile.h"

namespace game {

BoughtItems::BoughtItems(std::string_view prefix)
    : keysName_(std::string(prefix).append(BIKeysArrayName)),
      valuesName_(std::string(prefix).append(BIValuesArrayName)) {
    Load();
}

void BoughtItems::Load() {
    const auto keys = BaseProfile::ResolveArray<int>(keysName_);
    const auto values = BaseProfile::ResolveArray<int>(valuesName_);
    Counts.clear();
    // A damaged table is read as far as its keys have values, and a repeated key keeps its first count.
    for (size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
        // Keys 3, 5, 3 with values 1, 2, 9 load as 3 to 1 and 5 to 2.
        Counts.emplace(keys[index], values[index]);
    }
}

void BoughtItems::Save() const {
    std::vector<int> keys, values;
    // Filling both arrays in one pass keeps their positions matched.
    for (const auto& [id, count] : Counts) {
        keys.push_back(id);
        values.push_back(count);
    }
    const engine::Preferences::Batch batch;
    BaseProfile::StoreArray(keys, keysName_);
    BaseProfile::StoreArray(values, valuesName_);
}

void BoughtItems::Clear() {
    Counts.clear();
    // The batch keeps an interruption from leaving one array without the other.
    const engine::Preferences::Batch batch;
    BaseProfile::ClearArray(keysName_);
    BaseProfile::ClearArray(valuesName_);
}

}  // namespace game
