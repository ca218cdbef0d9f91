/*
 * Defines the game's achievements and builds the two places that show them, a pop-up for a
 * completed one and a page that lists them. A single table, Kinds, feeds AddAchievements, which
 * makes either the achievements that the game tracks or the copies that the menu shows. The pop-up
 * and the page hold no achievement data: they lay out empty pictures and labels and hand them to
 * their view controllers, along with the sprites and colours to use.
 */
#include "sample/ui/achievements_page.h"

#include <functional>

#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/palette_color.h"
#include "game/quests/achievements/achievment_complete_view_controller.h"
#include "game/quests/achievements/car_thief_achievement.h"
#include "game/quests/achievements/collection_achievements.h"
#include "game/quests/achievements/counting_achievements.h"
#include "game/quests/achievements/suicide_achievment.h"
#include "game/quests/achievements/taxi_driver_achievement.h"
#include "game/ui/views/achievement_panel_item.h"
#include "game/ui/views/achievment_panel.h"
#include "sample/ui/icons.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr Vec2 kListCard{1500, 900};
// As wide as the list's view, which is the card's 1500 less 60 on either side. Change one and the
// others must follow, or the rows are clipped or leave a gap.
constexpr Vec2 kRow{1380, 150};
constexpr float kRowGap = 16;
constexpr Vec2 kPopUpCard{900, 640};

// One row of the table: the texts and icon to show, the reward, and how to make the component. The
// reward is a single amount, in gems if inGems is set and in money otherwise.
struct Kind {
    const char* name;
    const char* description;
    Icon icon;
    int reward;
    bool inGems;
    /// Makes the kind below the holder, and gives its target as the menu's copy shows it.
    std::function<Achievement&(Object&)> add;
};

// Makes the adder for a kind that needs nothing but a target. The target is captured by value, so
// the function stays valid in the static table long after this call. T must be an Achievement with
// achiveParams.
template <class T>
std::function<Achievement&(Object&)> Plain(int target) {
    return [target](Object& object) -> Achievement& {
        T& achievement = object.Add<T>();
        achievement.achiveParams.achiveTarget = target;
        return achievement;
    };
}

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// descriptions are plain text: where one names a number or a list of things, it must be edited by
// hand when the target or the list changes.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"Die hard", "Die ten times.", Icon::Heart, 1000, false, Plain<DieAchievment>(DieAchievment::kTarget)},
        {"Hitman", "Take down a hundred people.", Icon::Fist, 5000, false,
         Plain<KillAchievement>(KillAchievement::kTarget)},
        {"Veteran", "Reach level 20.", Icon::Upgrade, 50, true,
         Plain<GetLevellAchievement>(GetLevellAchievement::kTarget)},
        {"Shopper", "Buy ten things.", Icon::Coin, 2000, false,
         Plain<GetStoreAchievement>(GetStoreAchievement::kTarget)},
        {"Submariner", "Sink a tank.", Icon::Blast, 30, true, Plain<DrownTankAchievement>(0)},
        {"Car thief", "Steal a taxi, a police car and a van.", Icon::Car, 3000, false,
         [](Object& object) -> Achievement& {
             // The needed cars go into both lists, and the target is their count, here 3, so
             // adding a car raises the target by itself.
             auto& thief = object.Add<CarThiefAchievement>();
             thief.carsYouNeed = {VehicleList::Taxi, VehicleList::Police, VehicleList::Van};
             thief.vehicleList = thief.carsYouNeed;
             thief.achiveParams.achiveTarget = engine::Count(thief.carsYouNeed);
             return thief;
         }},
        {"Taxi driver", "Drive a taxi for ten minutes.", Icon::Wheel, 3000, false,
         Plain<TaxiDriverAchievement>(TaxiDriverAchievement::kSeconds)},
        {"Daredevil", "Fall, drown, blow up, crash and get shot.", Icon::Bolt, 40, true,
         [](Object& object) -> Achievement& {
             // Built like the car thief: both lists start out equal and the target is their
             // length, here 5.
             auto& daredevil = object.Add<SuicideAchievment>();
             daredevil.deathYouNeed = {DethType::Falling, DethType::Drowing, DethType::Explosion, DethType::CarAccident,
                                       DethType::Shooting};
             daredevil.DeathList = daredevil.deathYouNeed;
             daredevil.achiveParams.achiveTarget = engine::Count(daredevil.deathYouNeed);
             return daredevil;
         }},
        {"Vorn collector", "Find every Vorn.", Icon::Star, 20, true, Plain<GetVornCollectionAchievement>(0)},
        {"Swavix collector", "Find every Swavix.", Icon::Star, 20, true, Plain<GetSwavixCollectionAchievement>(0)},
        {"Ormolux collector", "Find every Ormolux.", Icon::Star, 20, true, Plain<GetOrmoluxCollectionAchievement>(0)},
    };
    return kinds;
}

// The name is the asset's key and the colour is set as the asset is made, so one name should stand
// for one colour throughout.
PaletteColor& Palette(const std::string& name, Color color) {
    return SharedAsset<PaletteColor>("UI/Colors/" + name, [&](PaletteColor& palette) { palette.color = color; });
}

// Lays out the row that the page's list is given to show an achievement with. Texts are empty and
// pictures null, since they depend on the achievement. Across the 1380 units, the picture takes 25
// to 125, the bar 150 to 710, the count 730 to 930, the check mark 984 to 1056 and the reward 1056
// to 1356, so nothing can widen without moving its neighbour.
AchievementPanelItem& AddRowTemplate(Object& parent) {
    Object& row = AddPanel(parent, "Row", Pinned(kTopLeft, {}, kRow), kRaised);
    auto& item = row.Add<AchievementPanelItem>();
    item.m_IconAchieve = AddImage(row, "Picture", Centred(kLeft, {75, 0}, {100, 100}), nullptr);
    item.m_Title = AddLabel(row, "Title", Pinned(kTopLeft, {150, -14}, {760, 56}), "", {40, kText, kLeft});
    item.m_Info = AddLabel(row, "Info", Pinned(kTopLeft, {150, -68}, {760, 40}), "", {28, kDimText, kLeft});
    item.m_SliderProgress = AddBar(row, "Progress", Pinned(kBottomLeft, {150, 14}, {560, 26}), kAccent);
    // The bar's moving part, kept apart from the bar itself so that the item can reach its image
    // directly.
    item.m_SliderFill = item.m_SliderProgress->FillArea->Host().Find<Image>();
    item.m_LabelProgress = AddLabel(row, "Count", Pinned(kBottomLeft, {730, 4}, {200, 44}), "", {30, kText, kLeft});
    item.m_BackgroundReward =
        AddImage(row, "Reward", Pinned(kRight, {-24, 0}, {300, 100}), SpriteOf(Plate::Rounded), kPanel);
    // The icon and amount are children of the reward's plate, so they move and hide with it.
    Object& reward = item.m_BackgroundReward->Host();
    item.m_IconReward = AddImage(reward, "Icon", Centred(kLeft, {56, 0}, {64, 64}), nullptr);
    item.m_LabelReward = AddLabel(reward, "Amount", Inset(100, 0, 16, 0), "", {40, kText, kLeft});
    item.m_CompliteIcon = AddIcon(row, Centred(kRight, {-360, 0}, {72, 72}), Icon::Check, kMoney).Host();
    // Only a pattern for rows, so it must not show itself. It also hangs under the card and not in
    // the scrolled content, where the layout would count it as a row.
    row.SetActive(false);
    return item;
}

}  // namespace

// Both uses get the same names, pictures and rewards; only achiveParams differs. It is cleared
// after the adder has run, so a target set there lasts in the menu's copies alone, while the lists
// of the car thief and the daredevil stay in both.
void AddAchievements(Object& holder, bool menuCopies) {
    for (const Kind& kind : Kinds()) {
        Achievement& achievement = kind.add(holder.CreateChild(kind.name));
        achievement.achievementName = kind.name;
        achievement.achievementDiscription = kind.description;
        achievement.achievementPicture = SpriteOf(kind.icon);
        achievement.Rewards.MoneyReward = kind.reward;
        achievement.Rewards.RewardInGems = kind.inGems;
        // The game's achievements take their start from Init, the menu's copies keep what is set here.
        if (!menuCopies) achievement.achiveParams = {};
    }
}

void AddAchievementPopUp(Object& canvas) {
    Object& root = AddWidget(canvas, "AchievementPopUp");
    // The controller sits on the root, outside the panel it gets as its view, so hiding the panel
    // leaves the controller's own object active.
    auto& popUp = root.Add<AchievmentCompleteViewController>();
    Animator& page = AddPage(root, "Panel");
    popUp.m_ViewPanel = page.Host();
    Object& card = AddCard(page.Host(), kPopUpCard, "ACHIEVEMENT", Icon::Star);
    popUp.m_Icon = AddImage(card, "Picture", Centred(kTop, {0, -210}, {130, 130}), nullptr, kAccent);
    popUp.m_Name = AddLabel(card, "Name", Pinned(kTop, {0, -290}, {800, 70}), "", {52, kText});
    Object& lines = AddWidget(card, "Lines", Pinned(kTop, {0, -375}, {800, 60}));
    // The gap has to hold the next line's icon, which reaches 34 + 52 / 2 = 60 units left of its
    // label; 80 leaves 20 clear. Three lines take 3 * 200 + 2 * 80 = 760 of the 800.
    lines.Add<RowLayout>().Spacing = 80;
    // A line is its amount, with the currency's sign to its left, so that hiding the amount hides the line.
    const auto addLine = [&](const char* name, Icon icon, Color color) {
        Label& line = AddLabel(lines, name, Pinned(kLeft, {}, {200, 60}), "", {44, color, kLeft});
        AddIcon(line.Host(), Centred(kLeft, {-34, 0}, {52, 52}), icon, color);
        return Ref<Label>(line);
    };
    popUp.m_MoneyLine = addLine("Money", Icon::Coin, kMoney);
    popUp.m_GemLine = addLine("Gems", Icon::Gem, kGems);
    popUp.m_ExpLine = addLine("Experience", Icon::Upgrade, kAccent);
    // One button answers both the back key and the enter key. Each wrapper hands the button on, so
    // the click is connected once and either key ends in Close.
    AnswerEnterKey(
        AnswerBackKey(AddButton(card, "Close", Pinned(kBottom, {0, 36}, {360, 96}), Icon::Check, "GREAT", kAccent)))
        .Clicked.Connect(popUp, &AchievmentCompleteViewController::Close);
}

// Builds the page and gives its list all it needs to fill itself: sprites, colours, the message
// for an empty list, the holder for the rows and the row to show them with.
Animator& AddAchievementsPage(Object& canvas) {
    Animator& page = AddPage(canvas, "AchievementsPage");
    Object& card = AddCard(page.Host(), kListCard, "ACHIEVEMENTS", Icon::Star);
    auto& list = card.Add<AchievmentPanel>();
    list.m_IconGem = SpriteOf(Icon::Gem);
    list.m_IconMoney = SpriteOf(Icon::Coin);
    list.m_ColorGem = Palette("Gems", kGems);
    list.m_ColorMoney = Palette("Money", kMoney);
    list.m_ColorText = Palette("Text", kText);
    list.m_ColorAchieveIconLock = Palette("Locked", kDimText);
    list.m_ColorAchieveIconUnlock = Palette("Accent", kAccent);
    list.m_ColorViewLock = Palette("Raised", kPanel);
    list.m_ColorViewUnlock = Palette("Done", kMoney.WithAlpha(0.35f));
    list.m_NoDataMessage =
        AddText(card, "NoData", Inset(60, 60, 60, 160), "No achievements yet.", {40, kDimText}).Host();

    // The window onto the rows, 900 - 150 - 40 = 710 high. A row and its gap take 166, so four
    // rows fit and the top of a fifth shows that there is more to scroll.
    Object& view = AddWidget(card, "Rows", Inset(60, 40, 60, 150));
    view.Add<ClipMask>();
    auto& scroll = view.Add<ScrollView>();
    // Starts with no height and hangs from the top left, so it grows downwards as rows come in.
    Object& content = AddWidget(view, "Content", {kTopLeft, kTopLeft, kTopLeft, {}, {kRow.x, 0}});
    auto& layout = content.Add<RowLayout>();
    layout.Vertical = true;
    layout.Spacing = kRowGap;
    layout.Alignment = {0, 1};
    // Stretches the content to its rows. Without it the height would stay 0 and the scroll view
    // would have nothing to scroll.
    layout.FitContent = true;
    scroll.Content = content.Get<Widget>();
    list.m_ContentHolder = content;
    list.m_AchievementViewObject = AddRowTemplate(card);
    // Back switches the page's object off, so the page stays built and can be opened again.
    AddBackButton(page.Host()).Clicked.Connect(page.Host(), &Object::SetActive, false);
    return page;
}

}  // namespace sample::ui
