/*
 * Builds the hero's share of the interface and ties it to the game objects behind it: quick-use
 * buttons, health gauge, crosshair, hero switch and death screen. Several functions look up the
 * HUD or a panel by name and use the result at once, so the HUD must exist before they run. Clicks
 * are connected straight to methods of the game's components, and a bound key works the same
 * button.
 */
#include "sample/hero/hero_ui.h"

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "game/camera_input/controls/control_names.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/economy/items/game_item.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player_manager.h"
#include "game/player/stat_displays/health_bar.h"
#include "game/ui/hud/player_equipment_item_display.h"
#include "sample/arsenal/arsenal.h"
#include "sample/controls/control_panels.h"
#include "sample/controls/keys.h"
#include "sample/hero/hero.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/painter.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

// Makes one disc that shows an item and uses it when clicked. The key is bound to the disc itself,
// so key and finger both end in UseEquipmentItem.
void AddQuickUseButton(std::string name, GameItem& item, Icon icon, Color color, float right, Key key) {
    // The distance from the right edge is passed as a positive number and negated here: 400
    // becomes x = -400.
    Object& disc = ui::AddHudDisc(ui::Sheet(ui::HudSheet::Displays), std::move(name),
                                  ui::Pinned(ui::kTopRight, {-right, -160}, {84, 84}), icon, color);
    auto& display = disc.Add<PlayerEquipmentItemDisplay>();
    display.gameItem = item;
    display.amountText = ui::AddLabel(disc, "Count", ui::Centred(ui::kTopRight, {-14, -16}, {60, 36}), "",
                                      {.Size = 32, .Tint = ui::kAccent, .Shadow = true});
    ui::MakeButton(disc).Clicked.Connect(display, &PlayerEquipmentItemDisplay::UseEquipmentItem);
    BindKey(key, disc, EnumName(key));
}

// Works one way only: a click hides the clicked button and shows the other. A pair that should
// toggle needs a second call with the two swapped.
void TradePlacesOnClick(Button& clicked, Button& other) {
    clicked.Clicked.Connect(clicked.Host(), &Object::SetActive, false);
    clicked.Clicked.Connect(other.Host(), &Object::SetActive, true);
}

/// Outlined, so that it shows on pale paving and against the sky.
Sprite& CrosshairSprite() {
    constexpr int kPixels = 96;
    return ui::PaintedSprite("Crosshair", kPixels, kPixels, [](Painter& painter) {
        const Shape shape = IconShape(Icon::Crosshair);
        // The dark shape, 4 pixels larger, is painted first; in the other order it would cover the
        // crosshair.
        painter.Fill(shape.Grown(4), ui::kInk.WithAlpha(0.7f)).Fill(shape);
    });
}

/// The gauge's two pictures: the well, and the red that fills it from the bottom.
Texture& GaugePicture(const std::string& name, Color fill) {
    constexpr int kWidth = 50, kHeight = 200;
    return *ui::PaintedSprite(name, kWidth, kHeight, [fill](Painter& painter) {
                // The bar keeps 4 pixels from the picture's edge. Its outline grows by 3, which
                // leaves 1 pixel clear, so the outline is not cut off.
                const Shape bar = Shape::Box({4, 4}, {kWidth - 4.f, kHeight - 4.f}, 10);
                painter.Fill(bar.Grown(3), ui::kInk.WithAlpha(0.8f)).Fill(bar, fill);
            }).Texture;
}

}  // namespace

void AddHealthGauge(Player& hero) {
    // At the right edge, beside the fire button and below a vehicle's exit button, clear of the feed's lines on the
    // left.
    constexpr Vec2 kCorner{0.946f, 0.56f};  ///< fractions of the screen
    // On the HUD, so that it goes with it behind the menus and the death screen.
    Object& hud = *ui::GameCanvas().FindChild(game::control_names::kHud);
    // The bar takes its place as fractions of the screen and its pictures as textures, not as
    // sprites in a widget like the other displays here.
    auto& gauge = hud.CreateChild("HealthGauge").Add<HealthBar>();
    gauge.PosX = kCorner.x;
    gauge.PosY = kCorner.y;
    gauge.HealthBarEmpty = GaugePicture("HealthGaugeEmpty", ui::kPanel);
    gauge.HealthBarFull = GaugePicture("HealthGaugeFull", ui::kHealth);
    gauge.Character = hero;
}

void AddCrosshair(TargetManager& aiming) {
    // On the character's panel, so that it goes while driving.
    Object& panel = ControlPanelOf(ControlsType::Character);
    const ui::Area middle = ui::Centred(ui::kCentre, {}, {56, 56});
    aiming.CrosshairColor = ui::kText;
    // Start and image share one area of 56 by 56 at the centre, so the crosshair begins exactly on
    // its starting mark.
    aiming.CrosshairStart = ui::AddWidget(panel, "CrosshairStart", middle);
    aiming.CrosshairImage = ui::AddImage(panel, "Crosshair", middle, CrosshairSprite(), aiming.CrosshairColor);
}

// Hands the buttons of the Character panel to the hero's locomotion. They are found by name, so
// renaming a button on the panel breaks the link without an error from the compiler.
void LinkControls(Object& hero) {
    const Object& panel = ControlPanelOf(ControlsType::Character);
    const Object& onGround = *panel.FindChild(game::control_names::kOnGroundControls);
    auto& locomotion = hero.Get<AnimationController>();
    locomotion.SprintButton = onGround.FindChild("Sprint");
    locomotion.ShootRopeButtons = {onGround.FindChild("Rope")};
    // There are two Fly buttons, one on each sub-panel, and both are needed: one is for the ground
    // and the other for the air.
    locomotion.FlyInputs = {onGround.FindChild("Fly"), panel.FindChild("FlightControls/Fly")};
}

void AddQuickUseButtons() {
    // The discs are 84 wide and their offsets differ by 100, which leaves a gap of 16 between
    // them.
    AddQuickUseButton("UseHealthKit", HealthKitItem(), Icon::Plus, ui::kHealth, 400, Key::H);
    AddQuickUseButton("UseBodyArmor", BodyArmorItem(), Icon::Shield, ui::kArmor, 300, Key::B);
}

void AddHeroSwitch(Object& page) {
    auto& players = *FindInScenes<PlayerManager>();
    // Both buttons take the same area, which works because only one is shown at a time.
    const ui::Area area = ui::Pinned(ui::kTopRight, {-70, -44}, {488, 96});
    Button& change = ui::AddButton(page, "SecondHero", area, Icon::Reload, "SWITCH HERO");
    Button& changeBack = ui::AddButton(page, "FirstHero", area, Icon::Reload, "SWITCH BACK");
    changeBack.Host().SetActive(false);

    // The template is fetched here, as the page is built, and not at the click. A scene must
    // already hold a PlayerManager, as the pointer found above is used unchecked.
    change.Clicked.Connect(players, &PlayerManager::SwitchPlayer, SecondHeroTemplate());
    changeBack.Clicked.Connect(players, &PlayerManager::ResetPlayer);
    // With both directions linked, a click on SWITCH HERO leaves only SWITCH BACK showing, and a
    // click on that one restores the first.
    TradePlacesOnClick(change, changeBack);
    TradePlacesOnClick(changeBack, change);
}

// Makes the hidden death page and returns the links the die manager needs. The panel manager goes
// on the host, not on the page, because the page is inactive until it is opened.
PlayerDieManager::UILinks AddDeathScreen(Object& host) {
    Object& canvas = ui::GameCanvas();
    Object& page = ui::AddWidget(canvas, "DeathPage");
    page.SetActive(false);

    auto& pages = host.Add<MenuPanelManager>();
    // An animator already on the HUD is reused, so the HUD does not end up with two.
    pages.FirstOpen = canvas.FindChild(game::control_names::kHud)->FindOrAdd<Animator>();
    // The entries are evaluated in the order written, so Black becomes a child before Message and
    // lies behind it. Black starts clear and the message empty.
    return {
        .MenuManager = pages,
        .DeadPanel = page.Add<Animator>(),
        .BlackScreen = ui::AddImage(page, "Black", ui::Filling(), nullptr, Color::Clear()),
        .DeadMessageText = ui::AddLabel(page, "Message", ui::Filling(), "", {.Size = 130, .Tint = ui::kHealth}),
    };
}

}  // namespace sample
