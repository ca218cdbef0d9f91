/*
 * Builds the lucky wheel's page and hands its parts to a SpinManager, which handles both spin
 * buttons. The wheel is drawn from the prize table: each entry gets a dividing line and an icon,
 * placed by its index. The lines, icons and hub are children of the wheel and turn with it, while
 * the pointer belongs to the card. The page needs the ammo item and the UIGame to be in a scene
 * before it is built.
 */
#include "sample/ui/spin_page.h"

#include <cmath>
#include <numbers>

#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "game/economy/items/weapon_items.h"
#include "game/ui/spin/spin_manager.h"
#include "game/ui/ui_game.h"
#include "sample/arsenal/arsenal.h"
#include "sample/sounds/sounds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCard{1000, 960};
constexpr float kWheelSize = 560;
constexpr float kPrizeRadius = 190;
constexpr float kSectorDegrees = 59;  ///< each sector holds this many of the wheel's whole angles
constexpr Vec2 kButton{400, 96};

/// The sectors in the order of the wheel's table, anticlockwise from the pointer.
struct Prize {
    Icon icon;
    Color color;
};
constexpr Prize kPrizes[] = {
    {Icon::Plus, kHealth}, {Icon::Star, kAccent},  {Icon::Gem, kGems},
    {Icon::Bullet, kText}, {Icon::Shield, kArmor}, {Icon::Coin, kMoney},
};

/// A point on the wheel that far anticlockwise from its top.
Vec2 OnWheel(float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // The sine is negated because x grows to the right while the angle grows to the left: 90
    // degrees gives {-radius, 0}.
    return {-std::sin(radians) * radius, std::cos(radians) * radius};
}

Object& AddWheel(Object& card) {
    Object& wheel =
        AddImage(card, "Wheel", Centred(kCentre, {0, 40}, {kWheelSize, kWheelSize}), SpriteOf(Plate::Disc), kRaised)
            .Host();
    for (int i = 0; i < static_cast<int>(std::size(kPrizes)); ++i) {
        // Sector 1 runs from 59 to 118 degrees, with its icon halfway at 88.5. Six sectors end at
        // 354, short of the full turn.
        const float edge = static_cast<float>(i) * kSectorDegrees;
        // Half the wheel long and centred a quarter of the wheel out, so it reaches from the
        // middle to the rim: 280 units around a centre at 140.
        Object& line = AddImage(wheel, "Line", Centred(kCentre, OnWheel(edge, kWheelSize / 4), {6, kWheelSize / 2}),
                                nullptr, kWell)
                           .Host();
        // The same angle that placed the line also tilts it along its radius.
        line.SetLocalRotation(Quat::Euler(0, 0, edge));
        const Prize& prize = engine::At(kPrizes, i);
        AddIcon(wheel, Centred(kCentre, OnWheel(edge + kSectorDegrees / 2, kPrizeRadius), {96, 96}), prize.icon,
                prize.color);
    }
    // Comes after the lines, to cover the place where they meet.
    AddImage(wheel, "Hub", Centred(kCentre, {}, {90, 90}), SpriteOf(Plate::Disc), kAccent);
    AddIcon(card, Centred(kCentre, {0, 40 + kWheelSize / 2 + 10}, {80, 80}), Icon::Down, kAccent);
    return wheel;
}

}  // namespace

SpinManager& AddSpinPage() {
    Animator& page = AddPage(GameCanvas(), "SpinPage");
    Object& card = AddCard(page.Host(), kCard, "LUCKY SPIN", Icon::Star);
    auto& spin = page.Host().Add<SpinManager>();
    spin.Wheel = AddWheel(card);
    spin.canClick = true;
    spin.gameItems = {HealthKitItem(), BodyArmorItem(), Ref<GameItem>(FindInScenes<GameItemAmmo>())};
    spin.audio = page.Host().Add<SoundSource>();
    spin.audio->SetClip(ClipOf(Sound::Click));
    spin.audio->Loop = true;

    // The two buttons stand 220 units to either side of the middle, which leaves a gap of 40
    // between them.
    AddButton(card, "Spin", Pinned(kBottom, {-kButton.x / 2 - 20, 44}, kButton), Icon::Reload, "SPIN")
        .Clicked.Connect(spin, &SpinManager::BtnSpinClicked);
    AnswerEnterKey(AddButton(card, "VideoSpin", Pinned(kBottom, {kButton.x / 2 + 20, 44}, kButton), Icon::Play,
                             "SPIN FOR A VIDEO", kAccent))
        .Clicked.Connect(spin, &SpinManager::BtnAdsSpinClicked);

    Button& close = AnswerBackKey(AddButton(card, "Close", Pinned(kTopRight, {-36, -36}, {96, 96}), Icon::Close));
    close.Clicked.Connect(page.Host(), &Object::SetActive, false);
    // Hiding the page is not enough: the game has to be resumed too, so Close has two listeners.
    close.Clicked.Connect(*FindInScenes<UIGame>(), &UIGame::Resume);
    return spin;
}

}  // namespace sample::ui
