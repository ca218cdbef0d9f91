#pragma once

#include <map>

#include "game/core/bases/found_instance.h"

namespace game {

/// Puts a few items that the player does not own on sale each calendar day.
class SalesManager : public Component, public FoundInstance<SalesManager> {
public:
    static constexpr std::string_view lastSalesUpdateKey = "SalesUpdateTime";
    static constexpr std::string_view currentSalesKey = "CurrentSales";
    /// A day's draw gives up after so many tries, with fewer sales if it must.
    static constexpr int kMaxDraws = 10'000;

    bool DebugLog = false;
    /// The badges of 10, 20 and 30 percent.
    std::vector<std::string> SalesText = {"-10%", "-20%", "-30%"};
    int SalesCount = 2;                           ///< items on sale in a day
    std::vector<int> SalesValues = {10, 20, 30};  ///< percent

    void Init();
    /// Draws the day's sales when the stored day is past.
    void UpdateSales();

    /// Percent; 0 for an item that is not on sale.
    static float GetSale(int itemID);
    /// Also the badge's text, empty for a percent that has none.
    static int GetSale(int itemID, std::string& saleText);

    static void Describe(Description<SalesManager>& type);

private:
    void DrawSales();
    bool CanBeOnSale(int itemID) const;

    int64_t lastSalesUpdateTime = 0;  ///< file time of local midnight of the day the sales were drawn
    bool inited = false;
};

}  // namespace game
