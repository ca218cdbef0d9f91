/*
 * Builds the shop's card and wires it to the ShopManager found in the scenes. AddShopPage works
 * from the outside in: the page and card, the hole that shows the preview room, a tab and list for
 * each division header under ItemsRoot, then the information panels, buttons, offers and slot
 * dialogs. The helpers make widgets, attach the game's shop components, point their fields at
 * those widgets and connect clicks to handlers; the shop's links are the state that ties the parts
 * together. The shop and the item tree must exist before the call, since both are read while the
 * page is built. Information panels, offers and dialogs start inactive.
 */
#include "sample/shop/shop_page.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/dialogs/skin_dialog_panel.h"
#include "game/economy/shop/dialogs/super_power_dialog_panel.h"
#include "game/economy/shop/dialogs/weapon_dialog_panel.h"
#include "game/economy/shop/info/shop_info_panel_manager.h"
#include "game/economy/shop/info/shop_info_stock_panels.h"
#include "game/economy/shop/shop_category.h"
#include "game/economy/shop/shop_info_requirement_panel.h"
#include "game/economy/shop/shop_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/kit/activable_image.h"
#include "game/kit/buy_button_view.h"
#include "game/localization/localized_text.h"
#include "game/ui/hud/stat_view.h"
#include "game/ui/views/scroll_snap_shop_items.h"
#include "game/ui/views/shop_info_stat_panels.h"
#include "sample/arsenal/items.h"
#include "sample/sounds/sounds.h"
#include "sample/ui/hud.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/icons.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

// The parts share the card's width: tabs from 40 to 320, the list from 340 to 810, the window from
// 825 to 1165 and the information from 1180 to 1680. Widening one means moving its neighbours.
constexpr Vec2 kCard{1720, 960};
/// To the right, clear of the menu's back button in the top left corner.
constexpr Vec2 kCardOffset{90, 0};
constexpr float kBelowTitle = -150;  ///< below the card's title
constexpr Vec2 kTab{280, 70};
// Eight more than a tab's height; AddShopPage takes the layout's spacing from this difference.
constexpr float kTabPitch = 78;
constexpr Vec2 kListOrigin{340, kBelowTitle};
constexpr Vec2 kList{470, 770};
constexpr float kCell = 150;
// Ten more than a cell, as a gap. Three columns end at 2 * 160 + 150 = 470, exactly the list's
// width, so a change to any of these numbers must be checked against the others.
constexpr float kCellPitch = 160;
constexpr int kColumns = 3;
constexpr float kEntryText = 20;  ///< small enough for the longest name of a word to fit in a cell
/// Vehicles are in one row that snaps to each in turn, with the one it rests on in the middle.
constexpr float kRowInset = (kList.x - kCellPitch) / 2;
/// Between the list and the information: the card has no face there, and the preview room shows through. The
/// room's cameras turn aside so that the dummy stands in it.
constexpr float kWindowLeft = 825;
constexpr float kWindowRight = 1165;
constexpr float kWindowBottom = 160;  ///< above the buy buttons
constexpr float kWindowFrame = 4;
constexpr Vec2 kInfo{500, 520};
constexpr Vec2 kBuy{270, 96};
constexpr int kSkillRows = 3;     ///< stat rows of an outfit's panel
constexpr int kWeaponSlots = 10;  ///< the hero's, with the fists' in the first
constexpr int kActivePowerSlots = 3;
constexpr int kPassivePowerSlots = 5;

/// The look of a selected tab or entry, against an unselected one.
ActivableImageComponent& AddSelectedLook(Image& face) {
    // Tabs, entries and dialog slots all take their tint from here. The component is returned so
    // that the caller can keep it in the field through which its owner switches the look.
    auto& look = face.Host().Add<ActivableImageComponent>();
    look.activableImage.image = face;
    look.Transitor().transition = ImageTransition::ColorTint;
    // The accent comes first and the plain colour second; swapping them would swap the two states'
    // looks.
    look.Transitor().colorTintData = {PaletteColorOf("Accent", kAccent), PaletteColorOf("Raised", kRaised)};
    return look;
}

/// The children of a header that the shop lists.
std::vector<Ref<GameItem>> ListedBelow(const Object& header) {
    // The search takes in inactive items too, so an item switched off in the tree is still listed
    // unless HideInShop is set. Dropping divisions also keeps a header from becoming an entry in
    // its own list. The result may be empty.
    std::vector<Ref<GameItem>> items;
    for (const Ref<GameItem>& item : header.FindAllInChildren<GameItem>(Search::IncludeInactive)) {
        if (!item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) items.push_back(item);
    }
    return items;
}

/// An entry: a frame that shows it selected, around a button with the item's icon, name and sale badge.
void AddEntry(Object& content, Vec2 at, GameItem& item) {
    // The frame is the cell's full 150 units and the face is inset by 6, which leaves a rim of the
    // frame's glow around it.
    Image& frame =
        AddImage(content, item.Host().Name(), Pinned(kTopLeft, at, {kCell, kCell}), SpriteOf(Plate::Glow), kText);
    auto& entry = frame.Host().Add<ShopItem>();
    Object& face = AddPanel(frame.Host(), "Face", Filling(6), kRaised);
    MakeButton(face).Clicked.Connect(entry, &ShopItem::OnClick);
    entry.back = AddSelectedLook(face.Get<Image>());
    // The icon has no sprite here; the entry gets the image through its ActivableImageComponent
    // instead, unlike a tab, whose icon is set directly.
    Image& icon = AddImage(face, "Icon", Centred(kTop, {0, -52}, {76, 76}), nullptr, kText);
    entry.icon = icon.Host().Add<ActivableImageComponent>();
    entry.icon->activableImage.image = icon;
    AddText(face, "Name", Pinned(kBottom, {0, 8}, {kCell - 12, 56}), item.ShopVariables.Name,
            {.Size = kEntryText, .Wrap = true});
    entry.SaleImage = AddPanel(face, "Sale", Pinned(kTopRight, {-4, -4}, {76, 36}), kMoney);
    entry.SaleLabel = AddLabel(*entry.SaleImage, "Label", Filling(), "", {24, kInk});
    // Comes last, once the looks, the icon and the sale badge are linked, so that Setup finds
    // every part of the entry in place.
    entry.Setup(item);
}

/// A tab and its list of entries; the list is its container's viewport's content.
ShopCategory& AddCategory(Object& tabs, Object& elements, int index, GameItem& header) {
    // The frame glows around the selected tab.
    Image& frame =
        AddImage(tabs, header.Host().Name(), Pinned(kTopLeft, {0, -static_cast<float>(index) * kTabPitch}, kTab),
                 SpriteOf(Plate::Glow), kText);
    // The clicks go to the ShopCategory on the frame, while the button itself is on the face
    // inside it.
    auto& category = frame.Host().Add<ShopCategory>();
    Object& face = AddPanel(frame.Host(), "Face", Filling(4), kRaised);
    MakeButton(face).Clicked.Connect(category, &ShopCategory::OnClick);
    category.back = AddSelectedLook(face.Get<Image>());
    AddImage(face, "Icon", Centred(kLeft, {40, 0}, {44, 44}), header.ShopVariables.ItemIcon, kText);
    AddText(face, "Name", Inset(76, 0, 10, 0), header.ShopVariables.Name, {28, kText, kLeft});

    // The list goes under the elements, not under its tab, and has the same name as the tab.
    // Container is the tab's link to it.
    Object& container = AddWidget(elements, header.Host().Name());
    category.Container = container;
    Object& viewport = AddWidget(container, "Viewport");
    viewport.Add<ClipMask>();
    auto& scroll = viewport.Add<ScrollView>();
    // The list is taken once, here. Items added to the tree or hidden later do not change the
    // entries already made.
    const std::vector<Ref<GameItem>> items = ListedBelow(header.Host());
    const int count = Count(items);
    const bool inARow = header.Type == ItemsTypes::Vehicle;
    // Rounds up, so a part-filled last row gets its height: 7 items give (7 + 2) / 3 = 3 rows, and
    // none give 0.
    const int rows = (count + kColumns - 1) / kColumns;
    // The content's size sets how far the list scrolls. A row has an inset at both ends so that
    // its first and last vehicles can reach the middle: 4 vehicles give 2 * 155 + 4 * 160 = 950,
    // which is 480 more than the list, or three steps of 160.
    const Vec2 size = inARow ? Vec2{2 * kRowInset + static_cast<float>(count) * kCellPitch, kCellPitch}
                             : Vec2{kList.x, static_cast<float>(rows) * kCellPitch};
    Object& content = AddWidget(viewport, "Content", {kTopLeft, kTopLeft, kTopLeft, {}, size});
    scroll.Content = content.Get<Widget>();
    for (int i = 0; i < count; ++i) {
        // Offsets go right and down from the content's top left corner, so y is negative. In the
        // grid, entry 4 is in column 1 of row 1, at (160, -160); in a row, entry 2 is at 155 + 320
        // = 475.
        const Vec2 at = inARow ? Vec2{kRowInset + static_cast<float>(i) * kCellPitch, 0}
                               : Vec2{static_cast<float>(i % kColumns) * kCellPitch,
                                      -static_cast<float>(i / kColumns) * kCellPitch};
        AddEntry(content, at, *At(items, i));
    }
    if (inARow) {
        scroll.Vertical = false;
        // One page is one cell's pitch, so each page change moves the row by one vehicle.
        scroll.PageLength = kCellPitch;
        // The snap component needs the filled content, the scroll view and a sound source with its
        // clip before the page signal is connected to it.
        auto& snap = viewport.Add<ScrollSnapShopItems>();
        snap.m_ContentHolder = content;
        snap.m_ScrollSnap = scroll;
        snap.m_AudioClipSnap = viewport.Add<SoundSource>();
        snap.m_AudioClipSnap->SetClip(ClipOf(Sound::Click));
        scroll.PageChanged.Connect(snap, &ScrollSnapShopItems::SelectionPageChangedHandle);
    }
    // Runs after the entries are made and the container is linked.
    category.Setup(header);
    // Clearing the colour after Setup makes a new tab start without its glow, whatever Setup did
    // to the frame.
    frame.Color = Color::Clear();
    return category;
}

// Makes one row for a numeric stat and returns its view for a panel's field. Rows are 60 high and
// callers place them 70 apart. With an empty title the name is a blank label for the panel to
// fill, as in the outfit's rows, whose stats are not fixed.
StatView& AddStatRow(Object& panel, const std::string& name, float y, const std::string& title, Icon icon) {
    // Across the row: the icon, the stat's name, the bar and the count. The name takes the room that the longer
    // translations need, and a gap keeps it off the bar.
    constexpr float kNameLeft = 56, kNameWidth = 230, kNameGap = 14, kCountWidth = 80;
    // The name ends at 286 and the bar starts at 300. The bar gets what the count leaves: 500 -
    // 300 - 80 = 120. A wider name therefore shortens the bar.
    constexpr float kBarLeft = kNameLeft + kNameWidth + kNameGap;
    const Area nameArea = Pinned(kLeft, {kNameLeft, 0}, {kNameWidth, 50});
    Object& row = AddWidget(panel, name, Pinned(kTopLeft, {0, y}, {kInfo.x, 60}));
    auto& view = row.Add<StatView>();
    view.m_Icon = AddIcon(row, Centred(kLeft, {24, 0}, {40, 40}), icon, kAccent);
    view.m_StatName = title.empty() ? AddLabel(row, "Name", nameArea, "", {26, kText, kLeft})
                                    : AddText(row, "Name", nameArea, title, {26, kText, kLeft});
    view.m_Slider = AddBar(row, "Bar", Pinned(kLeft, {kBarLeft, 0}, {kInfo.x - kBarLeft - kCountWidth, 22}), kAccent);
    view.m_TxtCount = AddLabel(row, "Count", Pinned(kRight, {0, 0}, {kCountWidth, 50}), "", {26, kText, kRight});
    return view;
}

// Makes the part that the information panels share: the item's type, name and description. Panel
// must have those fields. The rows a caller adds start at -170, below the description, which ends
// at -64 - 90 = -154.
template <class Panel>
Panel& AddInfoPanel(Object& info, const std::string& name, ItemsTypes kind) {
    Object& object = AddWidget(info, name);
    auto& panel = object.Add<Panel>();
    panel.Type = kind;
    panel.ItemName = AddLabel(object, "ItemName", Pinned(kTopLeft, {0, 0}, {kInfo.x, 60}), "", {40, kAccent, kLeft});
    panel.Description = AddLabel(object, "Description", Pinned(kTopLeft, {0, -64}, {kInfo.x, 90}), "",
                                 {.Size = 26, .Tint = kDimText, .Alignment = kTopLeft, .Wrap = true});
    // The panels lie in the same place, so each starts hidden; two active ones would be drawn over
    // each other.
    object.SetActive(false);
    return panel;
}

// For items shown by a picture instead of stat bars. The icon is centred at -250 and 150 high, so
// it ends at -325, just above the text at -350.
template <class Panel>
Panel& AddIconPanel(Object& info, const std::string& name, ItemsTypes kind) {
    Panel& panel = AddInfoPanel<Panel>(info, name, kind);
    panel.Icon = AddImage(panel.Host(), "Icon", Centred(kTop, {0, -250}, {150, 150}), nullptr, kText);
    // There is no sprite yet, so the icon stays hidden; code that gives it one must also show it.
    panel.Icon->Host().SetActive(false);
    // Decided at compile time: for a Panel not derived from ShopInfoPanelStock the branch is
    // dropped, so that type needs no InfoText field.
    if constexpr (std::is_base_of_v<ShopInfoPanelStock, Panel>) {
        panel.InfoText = AddLabel(panel.Host(), "Info", Pinned(kTopLeft, {0, -350}, {kInfo.x, 100}), "",
                                  {.Size = 26, .Alignment = kTopLeft, .Wrap = true});
    }
    return panel;
}

// Builds one panel for each type named below and gives the manager references to them. The default
// panel is kept apart from the list, under the type None.
ShopInfoPanelManager& AddInfoPanels(Object& card) {
    Object& info = AddWidget(card, "Info", Pinned(kTopRight, {-40, kBelowTitle}, kInfo));
    auto& manager = info.Add<ShopInfoPanelManager>();
    manager.DefaultInfoPanelPrefab = AddIconPanel<ShopInfoPanelDefault>(info, "Default", ItemsTypes::None);
    manager.InfoPanelsPrefabs = {
        AddIconPanel<ShopInfoPanelAmmo>(info, "Ammo", ItemsTypes::PatronContainer),
        AddIconPanel<ShopInfoPanelHealthKit>(info, "HealthKit", ItemsTypes::HealthKit),
        AddIconPanel<ShopInfoPanelBodyArmor>(info, "BodyArmor", ItemsTypes::BodyArmor),
    };

    // Stat panels are made first and added to the manager's list at the end, when their rows are
    // complete.
    auto& weapons = AddInfoPanel<ShopInfoPanelWeapons>(info, "Weapons", ItemsTypes::Weapon);
    weapons.DamageBar = AddStatRow(weapons.Host(), "Damage", -170, "DAMAGE", Icon::Blast);
    weapons.AttackSpeedBar = AddStatRow(weapons.Host(), "AttackSpeed", -240, "FIRE RATE", Icon::Speed);
    weapons.InfoText = AddLabel(weapons.Host(), "Info", Pinned(kTopLeft, {0, -310}, {kInfo.x, 150}), "",
                                {.Size = 24, .Alignment = kTopLeft, .Wrap = true});
    auto& vehicle = AddInfoPanel<ShopInfoPanelVehicle>(info, "Vehicle", ItemsTypes::Vehicle);
    vehicle.SpeedBar = AddStatRow(vehicle.Host(), "Speed", -170, "SPEED", Icon::Speed);
    vehicle.AccelerationBar = AddStatRow(vehicle.Host(), "Acceleration", -240, "ACCELERATION", Icon::Pedal);
    auto& skill = AddInfoPanel<ShopInfoPanelSkill>(info, "Skill", ItemsTypes::Skill);
    skill.DamageBar = AddStatRow(skill.Host(), "Damage", -170, "DAMAGE", Icon::Blast);
    skill.AttackSpeedBar = AddStatRow(skill.Host(), "AttackSpeed", -240, "FIRE RATE", Icon::Speed);
    skill.InfoText = AddLabel(skill.Host(), "Info", Pinned(kTopLeft, {0, -310}, {kInfo.x, 60}), "",
                              {.Size = 24, .Alignment = kTopLeft});
    auto& powerUp = AddInfoPanel<ShopInfoPanelPowerUp>(info, "PowerUp", ItemsTypes::PowerUp);
    powerUp.DurationBar = AddStatRow(powerUp.Host(), "Duration", -170, "TIME", Icon::Bolt);
    powerUp.CooldownBar = AddStatRow(powerUp.Host(), "Cooldown", -240, "COOL-DOWN", Icon::Reload);
    auto& clothes = AddInfoPanel<ShopInfoPanelSkin>(info, "Skin", ItemsTypes::Accessory);
    // Rows go at -170, -240 and -310. They have no title, and the star is only their starting
    // icon.
    for (int row = 0; row < kSkillRows; ++row) {
        clothes.StatRows.push_back(AddStatRow(clothes.Host(), "Stat" + std::to_string(row),
                                              -170 - 70 * static_cast<float>(row), "", Icon::Star));
    }
    // The casts are needed because a braced list in a range-based for must have one element type,
    // and pointers to different panels do not convert to their base by themselves.
    for (ShopInfoPanel* panel : {static_cast<ShopInfoPanel*>(&weapons), static_cast<ShopInfoPanel*>(&vehicle),
                                 static_cast<ShopInfoPanel*>(&skill), static_cast<ShopInfoPanel*>(&powerUp),
                                 static_cast<ShopInfoPanel*>(&clothes)})
        manager.InfoPanelsPrefabs.push_back(*panel);
    return manager;
}

// Makes a button with no caption of its own and puts the price parts on its face. From the left,
// the currency icon ends at 68 and the price starts at 76; on the right, the price stops 70 from
// the edge and the item's icon begins 64 from it. The button starts hidden.
BuyButtonView& AddBuyButton(Object& card, const std::string& name, Vec2 at) {
    Button& buy = AddButton(card, name, Pinned(kBottomRight, at, kBuy), {}, "", kAccent);
    auto& view = buy.Host().Add<BuyButtonView>();
    view.m_Button = buy;
    view.m_CurrencyIcon = AddIcon(buy.Face->Host(), Centred(kLeft, {44, 0}, {48, 48}), Icon::Coin);
    view.m_Icon = AddImage(buy.Face->Host(), "Item", Centred(kRight, {-40, 0}, {48, 48}), nullptr, kInk);
    view.m_PriceLabel = AddLabel(buy.Face->Host(), "Price", Inset(76, 0, 70, 0), "", {40, kInk});
    // On the button, not on its face, and raised by 44 so that it stands above the top edge.
    view.m_StackLabel = AddLabel(buy.Host(), "Stack", Pinned(kTopRight, {0, 44}, {120, 40}), "", {30, kAccent, kRight});
    buy.Host().SetActive(false);
    return view;
}

/// An offer over the card, which its button closes.
Object& AddOffer(Object& card, const std::string& name, Icon icon, const std::string& message) {
    // The veil covers the card and stops pointers, so nothing beneath can be pressed while an
    // offer is open. The close button hides the veil, and the box goes with it as its child.
    Object& veil = AddPanel(card, name, Filling(), kVeil);
    veil.Get<Image>().StopsPointers = true;
    Object& box = AddPanel(veil, "Box", Centred(kCentre, {}, {760, 340}), kPanel);
    AddIcon(box, Centred(kTop, {0, -70}, {80, 80}), icon, kAccent);
    AddText(box, "Message", Inset(40, 120, 40, 120), message, {.Size = 34, .Wrap = true});
    AddButton(box, "Close", Centred(kBottom, {0, 70}, {300, 84}), Icon::Check, "OK", kAccent)
        .Clicked.Connect(veil, &Object::SetActive, false);
    veil.SetActive(false);
    return veil;
}

// Adds one slot to a dialog. The index places the button in rows of five, while the slot is the
// number given to the helper, so the two may differ: index 7 goes to column 2 of row 1, at (340,
// -260). Helper must derive from DialogSlotHelper, whose OnClick receives the press.
template <class Helper>
Helper& AddSlotButton(ShopDialogPanel& panel, int index, int slot) {
    Button& button = AddButton(
        panel.Host(), "Slot" + std::to_string(slot),
        Pinned(kTopLeft, {40 + static_cast<float>(index % 5) * 150, -110 - static_cast<float>(index / 5) * 150},
               {130, 130}),
        {}, "", kRaised);
    auto& helper = button.Host().Add<Helper>();
    helper.DialogPanel = panel;
    helper.SlotIndex = slot;
    helper.Button = button;
    helper.ButtonIcon = AddSelectedLook(*button.Face.As<Image>());
    Image& icon = AddImage(button.Host(), "Item", Filling(20), nullptr, kText);
    helper.ItemIcon = icon.Host().Add<ActivableImageComponent>();
    helper.ItemIcon->activableImage.image = icon;
    button.Clicked.Connect(helper, &DialogSlotHelper::OnClick);
    // The panel finds its slots through this list, so a button left out of it would be drawn but
    // unknown to the panel.
    panel.DialogHelpers.emplace_back(helper);
    return helper;
}

// Makes a hidden, titled box with its panel component and no slots; the caller adds those. Five
// slots across end at 40 + 4 * 150 + 130 = 770 of the box's 820, and two rows end at 390 of its
// 480.
template <class Panel>
Panel& AddDialog(Object& placeholder, const std::string& name, const std::string& title,
                 std::vector<ItemsTypes> kinds) {
    Object& box = AddPanel(placeholder, name, Centred(kCentre, {}, {820, 480}), kPanel);
    AddText(box, "Title", Pinned(kTop, {0, -24}, {760, 60}), title, {40, kAccent});
    auto& panel = box.Add<Panel>();
    panel.DialogPanelTypes = std::move(kinds);
    box.SetActive(false);
    return panel;
}

// The three dialogs share one veil. Both the veil and a dialog start inactive, so both have to be
// active for the dialog to be seen.
void AddDialogs(ShopManager& shop, Object& card) {
    Object& placeholder = AddPanel(card, "Dialogs", Filling(), kVeil);
    placeholder.Get<Image>().StopsPointers = true;
    shop.Links.DialogPanelPlaceholder = placeholder;

    auto& weapons = AddDialog<WeaponDialogPanel>(placeholder, "WeaponSlots", "CHOOSE A SLOT", {ItemsTypes::Weapon});
    // Starts at 1 because the fists' slot is not offered. The index is one less, so that the first
    // button still takes the first place: slots 1 to 9 fill places 0 to 8.
    for (int slot = 1; slot < kWeaponSlots; ++slot) AddSlotButton<DialogWeaponSlotHelper>(weapons, slot - 1, slot);
    auto& powers = AddDialog<SuperPowerDialogPanel>(placeholder, "PowerSlots", "CHOOSE A SLOT", {ItemsTypes::Ability});
    for (int slot = 0; slot < kActivePowerSlots; ++slot)
        AddSlotButton<DialogSuperpowerSlotHelper>(powers, slot, slot).Active = true;
    // Passive slots count from 0 again, so a slot number alone does not identify a power's slot;
    // Active is set on the first group to tell them apart. Index 5 starts the second row, which
    // leaves two places empty after the three active ones.
    for (int slot = 0; slot < kPassivePowerSlots; ++slot)
        AddSlotButton<DialogSuperpowerSlotHelper>(powers, 5 + slot, slot);
    auto& outfit = AddDialog<SkinDialogPanel>(placeholder, "OutfitSlots", "WORN", {});
    // Here the slot number is the enum's value and the index only counts places, so the buttons
    // stay side by side whatever the values are.
    for (int index = 0; const SkinSlot slot : {SkinSlot::Hat, SkinSlot::Glass, SkinSlot::Mask, SkinSlot::Body}) {
        AddSlotButton<DialogSkinSlotHelper>(outfit, index++, static_cast<int>(slot)).SlotType = slot;
    }
    shop.Links.DialogPanelPrefabs = {weapons, powers, outfit};
    for (Object* dialog : {&weapons.Host(), &powers.Host(), &outfit.Host()}) {
        AnswerBackKey(AddButton(*dialog, "Close", Pinned(kTopRight, {-16, -16}, {72, 72}), Icon::Close))
            .Clicked.Connect(shop, &ShopManager::CloseDialogPanel);
    }
    placeholder.SetActive(false);
}

// The whole panel is a button. It is hidden by an alpha of 0 and, unlike the dialogs and offers,
// its object stays active.
void AddRequirementPanel(ShopManager& shop, Object& card) {
    Object& object = AddPanel(card, "Requirement", Pinned(kBottomRight, {-40, 250}, {kInfo.x, 70}), kGlass);
    auto& panel = object.Add<ShopInfoRequirementPanel>();
    panel.RequirementText = AddLabel(object, "Text", Filling(), "", {34, kAccent});
    panel.Fade = object.Add<FadeGroup>();
    panel.Fade->Alpha = 0;
    // The sample's items wait only for levels.
    MakeButton(object).Clicked.Connect(panel, &ShopInfoRequirementPanel::JumpToExp);
    shop.Links.InfoRequirementPanel = panel;
}

/// Four pieces around a hole whose edges are measured from the parent's middle; the pieces reach the parent's edges.
/// A panel's sides run its whole height, under the rounded corners of the pieces above and below them; a veil's stop
/// at them, since a translucent colour laid twice shows.
void AddAround(Object& parent, const std::string& name, Rect hole, bool panel) {
    Object& around = AddWidget(parent, name, Filling());
    // The parent already has children, so the pieces move to the front of the order to lie beneath
    // them.
    around.SetSiblingIndex(0);
    const float high = panel ? 0 : hole.height;
    const float middle = panel ? 0 : hole.Center().y;
    const Vec2 sideMin = panel ? kBottomLeft : kLeft, sideMax = panel ? kTopRight : kRight;
    // Anchors cover half of the parent, and the size then adds or takes away the distance from its
    // middle to the hole. In the card, half the height is 480 and the hole's top is at 330, so the
    // top piece is 480 - 330 = 150 high. The pieces stretch with a parent of any size, but the
    // hole must lie inside it.
    const Area pieces[] = {
        {kLeft, kTopRight, kCentre, {0, hole.Top() / 2}, {0, -hole.Top()}},
        {kBottomLeft, kRight, kCentre, {0, hole.y / 2}, {0, hole.y}},
        {sideMin.WithX(0), sideMax.WithX(0.5f), kCentre, {hole.x / 2, middle}, {hole.x, high}},
        {sideMin.WithX(0.5f), sideMax.WithX(1), kCentre, {hole.Right() / 2, middle}, {-hole.Right(), high}},
    };
    for (const Area& piece : pieces) {
        if (panel) {
            AddPanel(around, "Piece", piece, kPanel);
        } else {
            AddImage(around, "Piece", piece, nullptr, kVeil);
        }
    }
}

/// The card has no face between its list and its information, where the preview room shows through; the page's veil
/// leaves it clear too.
void OpenWindow(Object& page, Object& card) {
    // The page and the card keep their images but lose their colour; the pieces added below take
    // over as veil and face.
    page.Get<Image>().Color = Color::Clear();
    // It would dim the room.
    page.FindChild("Shadow")->Destroy();
    card.Get<Image>().Color = Color::Clear();

    const Vec2 half = kCard / 2;
    // Turns distances from the card's edges into distances from its middle: x runs from 825 - 860
    // = -35 to 1165 - 860 = 305, and y from 160 - 480 = -320 to 480 - 150 = 330.
    const Rect hole =
        Rect::FromMinMax({kWindowLeft - half.x, kWindowBottom - half.y}, {kWindowRight - half.x, half.y + kBelowTitle});
    AddAround(card, "Face", hole, true);
    // The card's middle is kCardOffset away from the page's, so the same hole is moved by 90 to
    // run from 55 to 395. Without this the two openings would not line up.
    AddAround(page, "Veil", Rect::FromMinMax(hole.Min() + kCardOffset, hole.Max() + kCardOffset), false);

    Object& window = AddWidget(card, "Window", Centred(kCentre, hole.Center(), hole.Size()));
    // Places the frame directly over the face, which has index 0, and under the rest of the card.
    window.SetSiblingIndex(1);
    const Vec2 size = hole.Size();
    // Each strip is what remains after insetting one side by all but the frame's 4 units; for the
    // 340 by 650 window that is 646 or 336.
    for (const Area& edge : {Inset(0, size.y - kWindowFrame, 0, 0), Inset(0, 0, 0, size.y - kWindowFrame),
                             Inset(0, 0, size.x - kWindowFrame, 0), Inset(size.x - kWindowFrame, 0, 0, 0)}) {
        AddImage(window, "Frame", edge, nullptr, kRaised);
    }
}

}  // namespace

Animator& AddShopPage() {
    // Dereferenced at once, so a ShopManager must already be in a loaded scene.
    ShopManager& shop = *FindInScenes<ShopManager>();
    Animator& page = AddPage(GameCanvas(), "ShopPage");
    Object& card = AddCard(page.Host(), kCard, "SHOP", Icon::Coin, kCardOffset);
    OpenWindow(page.Host(), card);
    // What the player has to spend, in the header beside the title.
    AddPurse(card, "Money", Icon::Coin, kMoney, PlayerInfoType::Money, Pinned(kTopRight, {-40, -42}, {260, 64}));
    AddPurse(card, "Gems", Icon::Gem, kGems, PlayerInfoType::Gems, Pinned(kTopRight, {-320, -42}, {190, 64}));
    Object& tabs = AddWidget(card, "Categories", Pinned(kTopLeft, {40, kBelowTitle}, {kTab.x, kList.y}));
    Object& elements = AddWidget(card, "Elements", Pinned(kTopLeft, kListOrigin, kList));
    // The tabs of the part opened close up, from the top.
    auto& column = tabs.Add<RowLayout>();
    // With every tab shown, the spacing of 78 - 70 = 8 gives the same places as the index in
    // AddCategory; the layout matters when some are hidden.
    column.Vertical = true;
    column.Spacing = kTabPitch - kTab.y;
    column.Alignment = {0, 1};
    shop.Links.Categories = tabs;
    shop.Links.Elements = elements;

    int index = 0;
    for (const Ref<GameItem>& header : ItemsRoot().FindAllInChildren<GameItem>(Search::IncludeInactive)) {
        // Items that are not headers are passed over before the index grows, so tabs are numbered
        // without gaps.
        if (!header->ShopVariables.isDivision) continue;
        ShopCategory& category = AddCategory(tabs, elements, index++, *header);
        // Sorts the tabs into the shop's three parts. Ammunition goes with weapons, and a type
        // without a case, such as health kits or body armour, goes with clothes.
        switch (header->Type) {
            case ItemsTypes::Weapon:
            case ItemsTypes::PatronContainer: shop.weaponCategories.push_back(category.Host()); break;
            case ItemsTypes::Vehicle: shop.vehicleCategories.push_back(category.Host()); break;
            default: shop.clothesCategories.push_back(category.Host()); break;
        }
        // These links are additional to the lists above. If two headers had the same type, the
        // later one would be kept.
        if (header->Type == ItemsTypes::PatronContainer) shop.AmmoCategories = category.Host();
        if (header->Type == ItemsTypes::HealthKit) shop.HealthCategories = category.Host();
        if (header->Type == ItemsTypes::BodyArmor) shop.BodyArmorCategories = category.Host();
    }

    shop.Links.InfoPanelManager = AddInfoPanels(card);
    AddRequirementPanel(shop, card);
    // Stands to the left of the equip button with a gap of 20: 40 + 270 + 20 = 330 from the right
    // edge. The ammunition's button goes above equip, at 150 against its top of 136.
    shop.Links.BuySelectedItemButton = AddBuyButton(card, "Buy", {-40 - kBuy.x - 20, 40});
    shop.Links.BuySelectedItemButton->m_Button->Clicked.Connect(shop, &ShopManager::BuySelectedItem);
    shop.Links.BuySelectedItemAmmoButton = AddBuyButton(card, "BuyAmmo", {-40, 150});
    shop.Links.BuySelectedItemAmmoButton->m_Button->Clicked.Connect(shop, &ShopManager::BuyWeaponAmmoItem);
    Button& equip = AddButton(card, "Equip", Pinned(kBottomRight, {-40, 40}, kBuy), {}, "EQUIP", kRaised);
    // Equip is overloaded, so the cast picks the version without parameters, which fits a click.
    equip.Clicked.Connect(shop, static_cast<void (ShopManager::*)()>(&ShopManager::Equip));
    shop.Links.EquipButton = equip.Host();
    shop.Links.EquipButtonLabel = equip.Host().FindInChildren<Label>();
    // The shop writes the label, in the player's language.
    shop.Links.EquipButtonLabel->Host().Get<LocalizedText>().SetEnabled(false);
    shop.Links.EquipButton->SetActive(false);
    shop.ShopIcons.Money = SpriteOf(Icon::Coin);
    shop.ShopIcons.Gems = SpriteOf(Icon::Gem);
    shop.ShopIcons.MoneyColor = kInk;
    shop.ShopIcons.GemColor = kInk;
    shop.ShopIcons.AvailablePriceColor = kInk;
    shop.ShopIcons.NotAvailablePriceColor = Color::Hex(0xC0392B);

    // Offers and dialogs are added after the rest of the card's content, so that their veils lie
    // over it.
    shop.BuyMoneyPanel = AddOffer(card, "BuyMoney", Icon::Coin, "Not enough money. Earn more in the city.");
    shop.BuyGemsPanel = AddOffer(card, "BuyGems", Icon::Gem, "Not enough gems.");
    shop.BuyVipPanel = AddOffer(card, "BuyVip", Icon::Star, "A higher VIP level opens this item.");
    shop.BuyLevelPanel = AddOffer(card, "BuyLevel", Icon::Upgrade, "Reach a higher level to open this item.");
    AddDialogs(shop, card);
    return page;
}

}  // namespace sample::ui
