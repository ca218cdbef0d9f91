/*
 * Builds two offer pages, one for the next player level and one for the next VIP level, from a
 * shared layout. The AddOffer template makes the card, adds the view controller given as its type
 * argument and hands it the panels, labels and button it works with. Each page function then sets
 * what only its own controller needs: a cost for experience, or one shop item for each VIP level.
 * The labels created empty are for code to write, while the captions go through AddText and follow
 * the language.
 */
#include "sample/ui/vip_page.h"

#include "engine/ui/layouts.h"
#include "game/economy/items/simple_items.h"
#include "game/player/stats/player_info_manager.h"
#include "game/ui/views/game_item_view.h"
#include "game/ui/views/level_view_controller.h"
#include "game/ui/views/vip_level_view.h"
#include "game/ui/views/vip_view_controller.h"
#include "sample/arsenal/items.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr Vec2 kOfferCard{1500, 880};
constexpr Vec2 kColumn{400, 470};
// Measured between column centres: with columns 400 wide it leaves 40 between neighbours, and the
// outer edges, 640 from the middle, stay inside the card's half width of 750.
constexpr float kColumnGap = 440;
constexpr int kExpCost = 2;           ///< money for each point of experience
constexpr int kFirstVipItemId = 800;  /// clear of the weapons', cars', skills' and properties' ids
/// The gems that each VIP level costs, from level 0, which every player has.
constexpr int kVipPrices[] = {0, 50, 120, 250, 500, 900};
// The table is indexed by level, so it needs an entry for each level from 0 to the maximum.
// Raising the maximum without adding a price stops the build.
static_assert(std::size(kVipPrices) == PlayerInfoManager::VipLvLmaxValue + 1);

VipLevelView& AddColumn(Object& card, const std::string& name, float x, const std::string& caption, Color color) {
    Object& column = AddPanel(card, name, Centred(kCentre, {x, -10}, kColumn), kRaised);
    auto& view = column.Add<VipLevelView>();
    AddText(column, "Caption", Pinned(kTop, {0, -20}, {kColumn.x - 20, 44}), caption, {30, kDimText});
    view.m_VipLevelLabel = AddLabel(column, "Level", Pinned(kTop, {0, -70}, {kColumn.x, 110}), "", {96, color});
    view.m_MoneyBonusLabel = AddLabel(column, "First", Pinned(kTop, {0, -196}, {kColumn.x - 20, 44}), "", {30});
    view.m_ExpBonusLabel = AddLabel(column, "Second", Pinned(kTop, {0, -244}, {kColumn.x - 20, 44}), "", {30});
    Object& unlocks = AddWidget(column, "Unlocks", Pinned(kBottom, {0, 20}, {kColumn.x - 20, 150}));
    AddText(unlocks, "Caption", Pinned(kTop, {}, {kColumn.x - 20, 40}), "UNLOCKS", {28, kDimText});
    Object& icons = AddWidget(unlocks, "Icons", Pinned(kBottom, {}, {kColumn.x - 20, 96}));
    icons.Add<RowLayout>().Spacing = 12;
    // The view gets both the block and the row inside it, so the caption can be hidden together
    // with the icons.
    view.m_UnlockedItemsHolder = unlocks;
    view.m_UnlockedItemsContent = icons;
    unlocks.SetActive(false);
    return view;
}

/// The three columns, the price and the buy button, and what shows at the maximum.
template <class Offer>
Offer& AddOffer(Animator& page, const std::string& title, Icon icon, const std::string& unit, Icon currency) {
    Object& card = AddCard(page.Host(), kOfferCard, title, icon);
    // The three columns hang under this one object, so switching it off clears them all and leaves
    // the card's title and button alone.
    Object& raise = AddWidget(card, "Raise");
    auto& offer = card.Add<Offer>();
    offer.m_VipRaisePanel = raise;
    offer.m_CurrentVipView = AddColumn(raise, "Current", -kColumnGap, "NOW", kText);
    offer.m_NextVipView = AddColumn(raise, "Next", 0, "NEXT", kAccent);
    offer.m_AfterNextVipView = AddColumn(raise, "AfterNext", kColumnGap, "THEN", kDimText);
    // The joined sentence is the text to translate, so each `unit` passed in needs its own line in
    // the translations. It lies over the columns' space and therefore starts hidden.
    offer.m_VipMaxPanel =
        AddText(card, "Maximum", Inset(60, 60, 60, 160), "You are at the highest " + unit + ".", {44, kAccent}).Host();
    offer.m_VipMaxPanel->SetActive(false);

    Object& holder = AddWidget(card, "Buy", Pinned(kBottom, {0, 36}, {560, 110}));
    offer.m_UpgradeButtonHolder = holder;
    // The button gets no icon or text of its own, because the currency sign and the cost are laid
    // on its face below. The sign ends 88 from the left edge and the cost starts at 100.
    Button& buy = AddButton(holder, "Upgrade", Filling(), {}, "", kAccent);
    offer.m_UpgradeButton = buy;
    // The price's currency shows as its sign, so the texts after the number stay empty.
    AddIcon(buy.Face->Host(), Centred(kLeft, {60, 0}, {56, 56}), currency, kInk);
    offer.m_UpgradeCostLabel = AddLabel(buy.Face->Host(), "Cost", Inset(100, 0, 40, 0), "", {44, kInk});
    buy.Clicked.Connect(offer, &Offer::Upgrade);

    // Nothing in this builder depends on `Offer`, so both pages can ask for the same template
    // name.
    auto& unlocked = SharedTemplate("UI/Offers/UnlockedItem", [](Object& root) {
        SetArea(root, Pinned(kLeft, {}, {88, 88}));
        auto& view = root.Add<GameItemView>();
        view.m_Icon = AddImage(root, "Icon", Filling(), nullptr, kText);
    });
    offer.m_GameItemViewObject = unlocked.template Get<GameItemView>();
    AddBackButton(page.Host()).Clicked.Connect(page.Host(), &Object::SetActive, false);
    return offer;
}

}  // namespace

Animator& AddLevelPage(Object& canvas) {
    Animator& page = AddPage(canvas, "LevelPage");
    auto& offer = AddOffer<LevelViewController>(page, "NEXT LEVEL", Icon::Upgrade, "level", Icon::Coin);
    offer.m_ExpCost = kExpCost;
    return page;
}

Animator& AddVipPage(Object& canvas) {
    Animator& page = AddPage(canvas, "VipPage");
    auto& offer = AddOffer<VipViewController>(page, "VIP", Icon::Star, "VIP level", Icon::Gem);
    // Level, price index and bonus value are the same number, and the items are pushed in level
    // order: level 3 gets id 803, costs 250 gems and sits at index 3. The items go under
    // ItemsRoot, not the page, so a second call would register the same ids again.
    for (int level = 0; level < engine::Count(kVipPrices); ++level) {
        auto& item = ItemsRoot().CreateChild("VIP " + std::to_string(level)).Add<GameItemBonus>();
        item.ID = kFirstVipItemId + level;
        item.Type = ItemsTypes::Bonus;
        item.BonusType = BonusTypes::VIP;
        item.BonusValue = level;
        item.ShopVariables.Name = "VIP " + std::to_string(level);
        item.ShopVariables.ItemIcon = SpriteOf(Icon::Star);
        item.ShopVariables.price = engine::At(kVipPrices, level);
        item.ShopVariables.gemPrice = true;
        item.ShopVariables.InstantEquip = true;
        offer.m_VipsGameItems.push_back(item);
    }
    return page;
}

}  // namespace sample::ui
