/*
 * Puts the weapons on the HUD: a small picture of the weapon in hand, and a page with a card of
 * slot buttons. AddWeaponDisplay builds both and leaves the picture and the label for the rounds
 * in the WeaponController's own fields. WireWeaponPage then makes a click on the picture open the
 * page and the back button close it. It looks the picture up by name and uses it at once, so
 * AddWeaponDisplay must have run before.
 */
#include "sample/arsenal/weapon_hud.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/shop/ui_weapon_helper.h"
#include "game/kit/activable_image.h"
#include "game/ui/rewards/choose_weapon_panel.h"
#include "sample/arsenal/weapon_looks.h"
#include "sample/controls/keys.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"

namespace sample {
namespace {

using namespace ui;

constexpr char kPageName[] = "Weapons";
constexpr char kDisplayName[] = "Weapon";
constexpr int kColumns = 5;
constexpr Vec2 kSlotSize{250, 190};
constexpr Vec2 kSlotPitch{270, 225};
constexpr Vec2 kCardSize{1440, 640};

// Both tints are looked up by name, "Slot" for a filled slot and "EmptySlot" for an empty one,
// with the colours passed in beside them.
ActivableImageComponent& MakeActivable(Image& image, const std::string& name, Color filled, Color empty) {
    auto& activable = image.Host().Add<ActivableImageComponent>();
    activable.activableImage.image = image;
    activable.Transitor().transition = ImageTransition::ColorTint;
    activable.Transitor().colorTintData = {PaletteColorOf(name, filled), PaletteColorOf("Empty" + name, empty)};
    return activable;
}

void AddSlotButton(Object& card, int slot) {
    // Slots fill two rows of five. Slot 7 gives 7 % 5 - 2 = 0 and -0.7, so it sits mid-row, 157.5
    // units below the centre. Slot 10 would land on slot 5, so the card has room for ten.
    const Vec2 cell{static_cast<float>(slot % kColumns - kColumns / 2), slot < kColumns ? 0.3f : -0.7f};
    Image& plate = AddImage(card, UIWeaponHelper::ButtonName(slot),
                            Centred(kCentre, Scale(cell, kSlotPitch), kSlotSize), SpriteOf(Plate::Rounded));
    Object& object = plate.Host();
    Button& button = MakeButton(object);

    auto& helper = object.Add<UIWeaponHelper>();
    helper.RelatedSlotIndex = slot;
    helper.ButtonIcon = MakeActivable(plate, "Slot", kRaised, kWell);
    helper.WeaponIcon =
        MakeActivable(AddImage(object, "Icon", Centred(kCentre, {}, {}), {}), "SlotIcon", kText, Color::Clear());
    helper.VideoAds = AddIcon(object, Pinned(kTopRight, {-12, -12}, {44, 44}), Icon::Play, kAccent).Host();
    helper.EmptySlotIcon = FistsIcon();
    button.Clicked.Connect(helper, &UIWeaponHelper::OnClick);

    // Keys follow the keyboard's row: slot 0 takes 1, slot 8 takes 9 and slot 9 takes 0. The cast
    // needs the digit keys to be numbered in sequence.
    const int digit = (slot + 1) % 10;
    BindKey(Key{static_cast<int>(Key::Digit0) + digit}, object, std::to_string(digit));
}

Object& WeaponPage() {
    if (const Ref<Object> page = GameCanvas().TryFindChild(kPageName)) return *page;  // made on first use
    return AddPage(GameCanvas(), kPageName).Host();
}

}  // namespace

void AddWeaponDisplay(WeaponController& weapons) {
    Object& card = AddCard(WeaponPage(), kCardSize, "WEAPONS", Icon::Pistol);
    for (int slot = 0; slot < Count(weapons.WeaponSet.Slots); ++slot) AddSlotButton(card, slot);

    Object& display = AddImage(Sheet(HudSheet::Displays), kDisplayName, Pinned(kTopRight, {-30, -145}, {250, 160}),
                               SpriteOf(Plate::Rounded), ui::kGlass)
                          .Host();
    weapons.WeaponImage = AddImage(display, "Icon", Centred(kCentre, {0, 24}, {190, 95}), FistsIcon());
    weapons.AmmoText = AddLabel(display, "Ammo", Centred(kBottom, {0, 40}, {230, 44}), "", {.Size = 34});

    // WireWeaponPage connects to this button, so the display needs it although nothing listens to
    // it here.
    MakeButton(display);
    BindKey(Key::Q, display, "Q");
}

void WireWeaponPage(WeaponManager& manager) {
    manager.chooseWeaponPanel = WeaponPage();
    auto& chooser = WeaponPage().Add<ChooseWeaponPanel>();
    Sheet(HudSheet::Displays)
        .FindChild(kDisplayName)
        ->Get<Button>()
        .Clicked.Connect(chooser, &ChooseWeaponPanel::OpenPanel);
    AddBackButton(WeaponPage()).Clicked.Connect(chooser, &ChooseWeaponPanel::ClosePanel);
}

}  // namespace sample
