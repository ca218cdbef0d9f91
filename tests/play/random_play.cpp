/*
 * Plays the game with seeded random input and checks the state of the world after each move.
 * PlayAtRandom repeats a move, a random wait and a health check until its real time is spent or a
 * failure is recorded. The moves draw from one shared random stream, so adding, dropping or
 * reordering a draw changes what a given seed plays from there on. Keys set by one move can stay
 * down through later ones, while a touch is lifted before its move returns.
 */
#include "tests/play/random_play.h"

#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/npc/body/base_npc.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace test {
namespace {

using namespace engine;

struct Habit {
    Key Pressed;
    float HeldShare;  ///< of the time
};

// A key listed twice is picked twice as often: W and F each come up in 2 of 20 picks, the others
// in 1 of 20. The repeat changes how often the key's state is drawn again, not the share of time
// it is held.
constexpr Habit kHabits[] = {
    {Key::W, 0.8f},    {Key::W, 0.8f},     {Key::A, 0.25f},        {Key::D, 0.25f},    {Key::S, 0.1f},
    {Key::Left, 0.2f}, {Key::Right, 0.2f}, {Key::LeftShift, 0.4f}, {Key::Space, 0.3f}, {Key::F, 0.5f},
    {Key::F, 0.5f},    {Key::E, 0.2f},     {Key::H, 0.2f},         {Key::R, 0.2f},     {Key::X, 0.4f},
    {Key::C, 0.1f},    {Key::V, 0.05f},    {Key::Q, 0.15f},        {Key::Up, 0.1f},    {Key::Down, 0.1f},
};

/// Nothing in the sample lies deeper than the sea bed.
constexpr float kLowestPlace = -12;

}  // namespace

void RandomPlay::PlayAtRandom(std::uint64_t seed, float seconds, const std::function<void()>& afterEachMove) {
    random_ = RandomStream(seed);
    // The time left shrinks by what the clock measured, not by the wait asked for, because moves
    // wait as well. A first failure ends the run, so that later moves do not bury its cause.
    for (float left = seconds; left > 0 && !HasFailure();) {
        const float before = Time::RealNow();
        MakeAMove();
        Wait(random_.Range(0.02f, 0.5f));
        left -= Time::RealNow() - before;
        CheckHealth();
        if (afterEachMove) afterEachMove();
        // The restart uses the same seed, but random_ is not reset, so play goes on with new moves
        // instead of repeating those that led to the quit.
        if (Runtime::IsQuitRequested()) Start({.Scene = "", .Ads = true, .Seed = seed});
    }
}

void RandomPlay::MakeAMove() {
    // Pages are left soon, so that most of the time goes to play.
    const bool isOnAPage = Time::Scale() == 0 || Scene::Main().Name() != "Game";
    if (isOnAPage && random_.Chance(0.7f)) {
        if (IsShown("Menu/Play") && random_.Chance(0.5f))
            return TouchAndLift(CentreOf("Menu/Play"), CentreOf("Menu/Play"), 1);
        return random_.Chance(0.3f) ? Press(Key::Escape) : TapAButton();
    }

    // One draw is split into bands: 0.2% leave the app, 0.3% press Escape, 1% tap a button, 1%
    // visit, 9.5% drag and the remaining 88% set a key. On a page, a pick of 0.02 fails the
    // visit's condition and becomes a drag.
    const float pick = random_.Value();
    if (pick < 0.002f) return LeaveAndReturn();
    if (pick < 0.005f) return Press(Key::Escape);
    if (pick < 0.015f) return TapAButton();
    if (pick < 0.025f && !isOnAPage) return VisitSomebody();
    if (pick < 0.12f) {
        const Vec2 from = AnyPoint();
        return TouchAndLift(from, from + random_.InCircle() * kScreenSize.y / 3, random_.Range(1, 30));
    }
    ToggleAKey();
}

void RandomPlay::ToggleAKey() {
    const auto [key, heldShare] = random_.Pick(kHabits);
    random_.Chance(heldShare) ? KeyDown(key) : KeyUp(key);
}

void RandomPlay::TapAButton() {
    const auto buttons = FindAllInScenes<Button>();
    const Vec2 point = buttons.empty() ? AnyPoint() : random_.Pick(buttons)->Host().Get<Widget>().ScreenRect().Center();
    TouchAndLift(point, point, 1);
}

void RandomPlay::TouchAndLift(Vec2 from, Vec2 to, int frames) {
    const int finger = random_.Range(0, 3);
    for (int frame = 0; frame <= frames; ++frame) {
        Touch(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Wait(Runtime::kFrameSeconds);
    }
    Lift(finger);
}

Vec2 RandomPlay::AnyPoint() {
    return Scale(kScreenSize, {random_.Value(), random_.Value()});
}

// Left to chance, the hero would hardly ever stand beside a car or in somebody's way.
void RandomPlay::VisitSomebody() {
    auto& interactions = *game::PlayerInteractionsManager::Instance();
    const auto cars = FindAllInScenes<game::DrivableVehicle>();
    const auto people = FindAllInScenes<game::BaseNPC>();
    if (Runtime::IsPaused() || !interactions.Player()->IsLive() || cars.empty() || people.empty()) return;

    const bool wantsACar = random_.Chance(0.6f);
    const Object& other = wantsACar ? random_.Pick(cars)->Host() : random_.Pick(people)->Host();
    interactions.TeleportPlayerToPosition(other.Position() - other.Right().Flat() * 2 + Vec3::Up() * 0.2f);
    // A movement key still held from an earlier move would walk the hero away during the wait,
    // before E or F is pressed.
    InputFeed::ReleaseAll();
    Wait(1);
    Press(wantsACar ? Key::E : Key::F, 0.5f);
    Wait(random_.Range(0.0f, 5.0f));
}

void RandomPlay::LeaveAndReturn() {
    if (Runtime::IsPaused()) return;
    Runtime::Pause();
    Wait(0.5f);
    Runtime::Resume();
}

// A pose that is not finite needs no check of its own: the engine refuses it with an error.
void RandomPlay::CheckHealth() {
    const std::string when = fmt::format("at {:.1f} s", Time::RealNow());
    EXPECT_THAT(Errors(), testing::IsEmpty()) << when;
    EXPECT_THAT(Gaps(), testing::IsEmpty()) << when;
    EXPECT_THAT(log_.Take(LogLevel::Warning), testing::Not(testing::Contains(testing::HasSubstr("exceed maximum"))))
        << when;
    log_.Take(LogLevel::Info);
    for (const Ref<Body>& body : FindAllInScenes<Body>()) {
        const Vec3 place = body->Host().Position();
        if (body->IsKinematic() || place.y > kLowestPlace) continue;
        ADD_FAILURE() << fmt::format("{} is under the ground at ({}, {}) {}", body->Label(), place.x, place.z, when);
    }
}

}  // namespace test
