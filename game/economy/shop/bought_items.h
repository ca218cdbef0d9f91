#pragma once

#include <map>
#include <string>

namespace game {

/// A table from item id to owned count, stored in the profile as an array of keys and one of values.
class BoughtItems {
public:
    static constexpr std::string_view BIKeysArrayName = "BoughtItemsKeys";
    static constexpr std::string_view BIValuesArrayName = "BoughtItemsValues";

    std::map<int, int> Counts;

    /// Loads the table whose arrays' names start with the prefix.
    explicit BoughtItems(std::string_view prefix);

    void Load();
    /// Both arrays land, or neither.
    void Save() const;
    void Clear();

private:
    std::string keysName_;
    std::string valuesName_;
};

}  // namespace game
