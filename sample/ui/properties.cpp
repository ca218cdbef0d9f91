/*
 * Sets up properties that the player can buy, from a constant table to marks on the map. The
 * connection check comes first, because the card's page is created inside its Propertys object.
 * Each table row then becomes a shop item and a mark, and the mark holds the item, the check's
 * root and the card's page. One card serves all the marks, so its labels start empty, and its
 * buttons call the container on the page.
 */
#include "sample/ui/properties.h"

#include "game/economy/items/simple_items.h"
#include "game/economy/properties/black_screen_show.h"
#include "game/economy/properties/check_internet.h"
#include "game/economy/properties/data_master.h"
#include "game/economy/properties/date_master.h"
#include "game/economy/properties/interactive_panel_container.h"
#include "game/economy/properties/mark_for_property.h"
#include "game/economy/shop/shop_manager.h"
#include "game/marks/map/mini_map.h"
#include "sample/arsenal/items.h"
#include "sample/city/places.h"
#include "sample/kit/machine_builder.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/map_marks.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCard{1000, 760};
// A property's id is this number plus its row in kProperties.
constexpr int kFirstPropertyId = 700;  /// after the skills' ids

// One row of the table. The price counts gems when inGems is set and money otherwise. The period
// is text in one of two forms: "00:00:30" is the shop's half a minute, and "1" is the loft's day.
struct Property {
    const char* name;
    const char* description;
    Vec3 place;
    int price;
    bool inGems;
    int income;
    const char* period;
};

const Property kProperties[] = {
    {"Corner shop", "A shop on the square. Its till fills up every half a minute.", places::kStart.Ahead(40), 5000,
     false, 400, "00:00:30"},
    {"Tower loft", "The top floor of the tower, let out by the day.", places::kTowerFoot.Ahead(-6), 60, true, 10, "1"},
};

// Both animators of this panel use the machine under this one key. The names of its flags come
// from the classes that own them, so a renamed constant carries over to the machine by itself.
StateMachine& PanelMachine() {
    return SharedAsset<StateMachine>("UI/Animation/PropertyPanel", [](StateMachine& machine) {
        MachineBuilder(machine)
            .Bools({MarkForProperty::kOpenPanelState, InteractivePanelContainer::kClosePanelState})
            .State("Shown");
    });
}

Animator& AddPanelAnimator(Object& object) {
    Animator& animator = object.Add<Animator>();
    // Real time keeps the panel moving even while the game's own clock is slowed or stopped.
    animator.Clock = AnimatorClock::RealTime;
    animator.SetMachine(PanelMachine());
    return animator;
}

/// The card of the property whose mark was tapped.
InteractivePanelContainer& AddPanel(Object& page) {
    Object& card = AddCard(page, kCard, "PROPERTY", Icon::Home);
    // The container sits on the page and not on the card, next to the animator that it is given.
    auto& panel = page.Add<InteractivePanelContainer>();
    panel.InteractivePanelAnimator = AddPanelAnimator(page);
    panel.NameProperty = AddLabel(card, "Name", Pinned(kTopLeft, {300, -160}, {640, 64}), "", {48, kAccent, kLeft});
    panel.ImageOfProperty = AddImage(card, "Picture", Pinned(kTopLeft, {60, -160}, {200, 200}), nullptr, kText);
    panel.Description = AddLabel(card, "Description", Pinned(kTopLeft, {300, -232}, {640, 130}), "",
                                 {.Size = 30, .Tint = kDimText, .Alignment = kTopLeft, .Wrap = true});
    AddText(card, "IncomeCaption", Pinned(kTopLeft, {60, -390}, {260, 50}), "INCOME", {32, kDimText, kLeft});
    panel.Income = AddLabel(card, "Income", Pinned(kTopLeft, {320, -390}, {200, 50}), "", {40, kMoney, kLeft});
    AddText(card, "PeriodCaption", Pinned(kTopLeft, {60, -450}, {260, 50}), "EVERY", {32, kDimText, kLeft});
    panel.Period = AddLabel(card, "Period", Pinned(kTopLeft, {320, -450}, {300, 50}), "", {40, kText, kLeft});
    panel.Remaining = AddLabel(card, "Remaining", Pinned(kTopRight, {-60, -420}, {300, 70}), "", {56, kAccent, kRight});
    // The field takes the text's object and not the label, so the whole line can be switched on
    // and off.
    panel.WaitingPanel = AddText(card, "Waiting", Pinned(kTopRight, {-60, -490}, {400, 50}), "Asking the time...",
                                 {30, kDimText, kRight})
                             .Host();

    // This strip shares the card's foot with COLLECT and GO THERE: all three start 40 above the
    // edge and are 110 high. The strip spans 60 to 940 of the card's 1000, and the two buttons
    // cover 60 to 460 and 540 to 940. They are therefore alternatives, and the panel gets
    // references to all of them.
    Object& price = AddWidget(card, "PricePanel", Pinned(kBottom, {0, 40}, {880, 110}));
    panel.PricePanel = price;
    panel.PriceIcon = AddImage(price, "Currency", Centred(kLeft, {40, 0}, {64, 64}), nullptr);
    panel.Price = AddLabel(price, "Price", Pinned(kLeft, {90, 0}, {300, 80}), "", {52, kText, kLeft});
    Button& buy = AddButton(price, "Buy", Pinned(kRight, {}, {360, 110}), Icon::Coin, "BUY", kAccent);
    buy.Clicked.Connect(panel, &InteractivePanelContainer::Buy);

    Button& collect =
        AddButton(card, "Collect", Pinned(kBottomLeft, {60, 40}, {400, 110}), Icon::Check, "COLLECT", kAccent);
    collect.Clicked.Connect(panel, &InteractivePanelContainer::SetMoney);
    panel.CheckedButton = collect.Host();
    Button& teleport = AddButton(card, "Teleport", Pinned(kBottomRight, {-60, 40}, {400, 110}), Icon::Pin, "GO THERE");
    teleport.Clicked.Connect(panel, &InteractivePanelContainer::Teleport);
    // The second listener puts the page away, so the card does not stay open over the place the
    // player goes to.
    teleport.Clicked.Connect(page, &Object::SetActive, false);
    panel.TeleportButton = teleport;

    // It starts 160 above the foot, just clear of the price strip, which ends at 40 + 110 = 150.
    panel.DontHaveMoneyPanel =
        AddText(card, "NoMoney", Pinned(kBottom, {0, 160}, {880, 50}), "Not enough to buy it.", {32, kHealth}).Host();
    panel.DontHaveMoneyPanel->SetActive(false);
    Button& close = AnswerBackKey(AddButton(card, "Close", Pinned(kTopRight, {-40, -36}, {96, 84}), Icon::Close));
    // Closing has two steps: the container hears of it, and the page is switched off.
    close.Clicked.Connect(panel, &InteractivePanelContainer::CheckSetTrigger);
    close.Clicked.Connect(page, &Object::SetActive, false);
    return panel;
}

/// What shows instead of the properties while the device has no network, with a button to try again.
CheckInternet& AddConnectionCheck(Object& canvas) {
    // The root holds the check, an animator and two children: the place for the properties and the
    // notice. With the check on the root, switching either child off leaves it running.
    Object& root = AddWidget(canvas, "PropertyPanel");
    auto& check = root.Add<CheckInternet>();
    AddPanelAnimator(root);
    check.Propertys = AddWidget(root, "Propertys");
    Object& notice = AddPage(root, "Connection").Host();
    check.InternetConnectionPanel = notice;
    check.Another = notice;
    Object& card = AddCard(notice, {900, 420}, "NO CONNECTION", Icon::Globe);
    AddText(card, "Message", Inset(56, 150, 56, 150), "Properties need a network.", {40, kDimText});
    Button& retry = AddButton(card, "Retry", Pinned(kBottom, {0, 40}, {360, 96}), Icon::Reload, "RETRY", kAccent);
    retry.Clicked.Connect(check, &CheckInternet::ConnectInternet);
    // This hides only the notice; the root stays as it is.
    AnswerBackKey(AddButton(card, "Close", Pinned(kTopRight, {-40, -36}, {96, 84}), Icon::Close))
        .Clicked.Connect(notice, &Object::SetActive, false);
    return check;
}

// Makes the item under the items' root and the mark under the given parent, both named after the
// property. The index must differ for each call, since it makes the item's id.
void AddMark(Object& marks, const Property& property, int index, CheckInternet& check, Object& panel) {
    auto& item = ItemsRoot().CreateChild(property.name).Add<GameItemProperty>();
    // The shop gets 700 and the loft 701. A new row belongs at the end of the table, because one
    // put in front would shift the ids after it.
    item.ID = kFirstPropertyId + index;
    item.Type = ItemsTypes::Property;
    item.ShopVariables.Name = property.name;
    item.ShopVariables.Description = property.description;
    item.ShopVariables.ItemIcon = SpriteOf(Icon::Home);
    item.ShopVariables.price = property.price;
    item.ShopVariables.gemPrice = property.inGems;
    item.Income = property.income;
    item.Period = property.period;

    auto& mark = marks.CreateChild(property.name, property.place).Add<MarkForProperty>();
    StyleMark(mark, MapPlace::Property);
    mark.GameItemProperty = item;
    // The mark gets the root with the connection check here, and the card's page separately below.
    mark.PropertyPanel = check.Host();
    mark.InteracitvePanel = panel;
}

}  // namespace

// The scene must already have its ShopManager and its MiniMap, since both are used as soon as they
// are looked up.
void AddProperties() {
    Object& clocks = Object::Create("PropertyClocks");
    clocks.Add<DateMaster>();
    clocks.Add<DataMaster>();

    // The panel shows a price with the shop's sign of its currency.
    game::ShopIcons& icons = FindInScenes<ShopManager>()->ShopIcons;
    // A sign that the shop already has is kept. Sprite and colour are set as a pair, so a coin
    // never ends up with a leftover tint.
    if (!icons.Money) std::tie(icons.Money, icons.MoneyColor) = std::pair(Ref<Sprite>(SpriteOf(Icon::Coin)), kMoney);
    if (!icons.Gems) std::tie(icons.Gems, icons.GemColor) = std::pair(Ref<Sprite>(SpriteOf(Icon::Gem)), kGems);

    Object& canvas = GameCanvas();
    CheckInternet& check = AddConnectionCheck(canvas);
    // The page goes inside Propertys, so it can show only while that object is active.
    Object& page = AddImage(*check.Propertys, "Property", Filling(), nullptr, kVeil).Host();
    page.Get<Image>().StopsPointers = true;
    AddPanel(page);
    page.SetActive(false);

    // The marks' parent is a sibling of the mini map's object, not its child.
    Object& marks = FindInScenes<MiniMap>()->Host().Parent()->CreateChild("Properties");
    for (std::size_t i = 0; i < std::size(kProperties); ++i) {
        AddMark(marks, kProperties[i], static_cast<int>(i), check, page);
    }

    // The component's own object stays on while its screen is off. It joins the canvas after the
    // property panel, so the black covers that panel too.
    auto& fade = AddWidget(canvas, "BlackScreen").Add<BlackScreenShow>();
    fade.BlackScreen = AddImage(fade.Host(), "Screen", Filling(), nullptr, Color::Black());
    fade.BlackScreen->StopsPointers = true;
    fade.BlackScreen->Host().SetActive(false);
}

}  // namespace sample::ui
