/*
 * Draws a random set of discounted items when a new local day has begun, and answers how many
 * percent an item has off. Init restores the stored day and hands over to UpdateSales, which
 * either draws anew or reloads the saved draw from the profile. The result lives in currentSales,
 * so the static lookups need no instance, except for the badge text.
 */
#include "game/economy/shop/sales_manager.h"

#include "engine/reflect/description.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"

namespace game {
namespace {

/// Item id, in decimal, to percent; as the profile keeps it.
using Sales = std::map<std::string, int>;

engine::RunState<Sales> currentSales;

int64_t TodaysMidnight() {
    // Drops the part of the day already gone: if a day had 10 ticks, 37 would become 30.
    const int64_t local = engine::Calendar::LocalNow().Ticks;
    return local - local % engine::DateTime::kTicksPerDay;
}

}  // namespace

ENGINE_TYPE(SalesManager);

void SalesManager::Describe(Description<SalesManager>& type) {
    type.Field("DebugLog", &SalesManager::DebugLog)
        .Field("SalesText", &SalesManager::SalesText)
        .Field("SalesCount", &SalesManager::SalesCount)
        .Field("SalesValues", &SalesManager::SalesValues);
}

void SalesManager::Init() {
    if (std::exchange(inited, true)) return;
    instance = this;
    lastSalesUpdateTime = BaseProfile::ResolveValue<int64_t>(lastSalesUpdateKey, 0);
    // With no stored day, today is stamped as the day of the draw. UpdateSales then sees no new
    // day and loads the saved sales, empty by default, so the first draw falls on a later day.
    if (lastSalesUpdateTime == 0) {
        lastSalesUpdateTime = TodaysMidnight();
        BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
    }
    UpdateSales();
}

void SalesManager::UpdateSales() {
    // The stored time is a local midnight already.
    const bool anotherDay =
        engine::Calendar::LocalNow().DayNumber() > engine::DateTime{lastSalesUpdateTime}.DayNumber();
    // Only a later day triggers a draw; with the clock set back, the saved sales stay.
    if (anotherDay) {
        DrawSales();
    } else {
        *currentSales = BaseProfile::ResolveValue(currentSalesKey, Sales{});
    }
    if (!DebugLog) return;
    for (const auto& [id, percent] : *currentSales) {
        const Ref<GameItem> item = ItemsManager::Instance()->GetItem(std::stoi(id));
        Log::Info("{} sale for item {}", percent, item ? item->ShopVariables.Name : id);
    }
}

void SalesManager::DrawSales() {
    currentSales->clear();
    const ItemsManager::ItemMap& items = ItemsManager::Instance()->Items;
    const int count = static_cast<int>(items.size());
    // Too few eligible items would keep this looping forever without the limit on tries.
    for (int draw = 0; count > 1 && draw < kMaxDraws && std::ssize(*currentSales) < SalesCount && !SalesValues.empty();
         ++draw) {
        // The first item of the registry never goes on sale.
        const int id = std::next(items.begin(), engine::Random().Range(1, count))->first;
        // A rejected id still uses up a try. Ids already drawn are rejected too, so each accepted
        // one adds exactly one entry.
        if (!CanBeOnSale(id)) continue;
        (*currentSales)[std::to_string(id)] =
            engine::At(SalesValues, static_cast<size_t>(engine::Random().Range(0, std::ssize(SalesValues))));
    }
    lastSalesUpdateTime = TodaysMidnight();
    const engine::Preferences::Batch batch;
    // The sales are stored along with their day: with the day alone, the next start would reload
    // the previous draw.
    BaseProfile::StoreValue(*currentSales, currentSalesKey);
    BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
}

bool SalesManager::CanBeOnSale(int itemID) const {
    const Ref<GameItem> item = ItemsManager::Instance()->GetItem(itemID);
    if (!item || ShopManager::BoughtAlredy(*item)) return false;
    const ShopVariables& terms = item->ShopVariables;
    return !terms.isDivision && !terms.HideInShop && terms.price != 0 &&
           !currentSales->contains(std::to_string(itemID));
}

float SalesManager::GetSale(int itemID) {
    const auto found = currentSales->find(std::to_string(itemID));
    return found == currentSales->end() ? 0.0f : static_cast<float>(found->second);
}

int SalesManager::GetSale(int itemID, std::string& saleText) {
    const int percent = static_cast<int>(GetSale(itemID));
    saleText.clear();
    const Ref<SalesManager> sales = Instance();
    if (!sales) return percent;
    // A percent of 20 matches step 1 and takes SalesText[1]; 25 matches no step and leaves the
    // text empty, as does a list too short for the step.
    for (size_t step = 0; step < 3; ++step) {
        if (percent == 10 * static_cast<int>(step + 1) && step < sales->SalesText.size())
            saleText = sales->SalesText[step];
    }
    return percent;
}

}  // namespace game
