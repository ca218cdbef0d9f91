// The camera demo scene, played through its menus, its help and the keys and mouse.
#include "sample/scenes/camera_demo.h"

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui.h"
#include "engine/ui/widget.h"
#include "game/actors/body/bone_names.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/touch/mobile_controls.h"
#include "game/core/tools/cursor_locking.h"
#include "game/core/tools/gui_utils.h"
#include "game/localization/localization_manager.h"
#include "game/player/entity_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/achievements/counting_achievements.h"
#include "game/tools/cheats/camera_tuning_window.h"
#include "game/tools/demo/demo_menus.h"
#include "game/tools/demo/enemy_ai.h"
#include "game/tools/demo/help_screen.h"
#include "game/tools/demo/rts_projector.h"
#include "game/tools/demo/spawn_despawn.h"
#include "game/tools/demo/zombie_hud.h"
#include "game/world/pick_ups/pick_up.h"
#include "sample/controls/control_panels.h"
#include "tests/support/city_play.h"

namespace game {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

constexpr float kHeadHeight = 0.3f;  ///< metres from the neck joint to the crown
constexpr float kDropReach = 3;      ///< metres round a body within which it drops what it had

// Looked up through the manager on each call and dereferenced without a check, so the manager and
// its camera must exist by then; SetUp or Start comes first.
MultiCamera& Rig() {
    return *CameraManager::Instance()->RigCamera;
}

// The fixture's helpers read the camera, the input preset and the hero afresh at each call, so a
// value a test wants to compare later has to be copied before the action.
class CameraDemo : public test::CityPlay {
protected:
    void SetUp() override {
        Start({.Scene = sample::kCameraDemoScene});
        // Gives the scene time to settle, since the tests take their first positions and distances
        // straight after this.
        Wait(1);
    }

    // Needs a current mode: after a despawn the manager has none, as the spawn test checks, and
    // this would dereference an empty one.
    static Modes::Type ModeKind() { return CameraManager::Instance()->GetCurrentCameraMode()->Kind(); }
    static InputPreset Preset() { return InputManager::Instance()->InputPreset; }

    /// Opens the menu's list of modes or effects, taps the entry and closes the list again.
    void Choose(const std::string& menu, const std::string& list, const std::string& entry) {
        // The button's path has a slash and the opened list's does not: for "DemoMain", "Modes"
        // and "RPG" the taps go to DemoMain/Modes, DemoMainModes/RPG and DemoMain/Modes again. The
        // list must be closed on entry, because the first tap toggles it and would otherwise shut
        // it before the entry is tapped.
        Tap(menu + "/" + list);
        Tap(menu + list + "/" + entry);
        Tap(menu + "/" + list);
    }

    /// Puts the mouse over a point of the world, as the game camera shows it.
    static void PointAt(Vec3 point) {
        // The place is worked out once, for this moment. If the camera or the thing pointed at
        // moves afterwards, the pointer stays where it was.
        const Vec3 screen = Rig().WorldToScreenPoint(point);
        engine::InputFeed::MoveMouse(screen.XY(), {});
    }

    /// The first-person camera stands inside the hero's head, between the neck and the crown.
    void ExpectAtTheEyes() {
        // The bone is read live, so the bounds sink with the head when the hero crouches. Heights
        // alone are compared; a camera shifted sideways would still pass.
        const float head = Hero().Host().FindDescendant(bone_names::kHead)->Position().y;
        const float eyes = Rig().Host().Position().y;
        EXPECT_GT(eyes, head) << "the camera is below the head";
        EXPECT_LT(eyes, head + kHeadHeight) << "the camera is above the head";
    }

    /// The largest that each part of the slot's value grew while fingers moved over some frames; `place` puts them
    /// where they are that share of the way through. A number counts as its x.
    Vec2 MostWhile(int fingers, const std::function<void(float)>& place, InputType slot) {
        constexpr int kFrames = 12;
        // Stays as it starts if the slot is never valid, which is how a gesture that nothing
        // answers fails the callers' greater-than-zero checks.
        Vec2 most;
        // The end is included, so there are 13 placements, at shares 0, 1/12, 2/12 and so on up to
        // exactly 1.
        for (int frame = 0; frame <= kFrames; ++frame) {
            place(static_cast<float>(frame) / kFrames);
            // The first placement is held longer, so that the touch has begun before it starts to
            // move.
            Wait(frame == 0 ? 0.05f : 0.02f);
            const InputSlot& value = InputManager::Instance()->GetInput(slot);
            // A slot without a valid value this frame is passed over and leaves the peak as it
            // was.
            if (!value.Valid) continue;
            // Signs are dropped, so a drag to the left reads the same as one to the right: a
            // result above zero tells that there was movement, not which way.
            if (const auto* amount = std::get_if<float>(&value.Value)) most.x = std::max(most.x, std::abs(*amount));
            // The two parts are kept apart and may come from different frames: (0.2, -0.9)
            // followed by (0.5, 0.1) gives (0.5, 0.9).
            if (const auto* amount = std::get_if<Vec2>(&value.Value))
                most = {std::max(most.x, std::abs(amount->x)), std::max(most.y, std::abs(amount->y))};
        }
        // Fingers are numbered from zero, so the count must match what the placing function
        // touched; one left down would join the next gesture. The wait after it lets the release
        // be noticed.
        for (int finger = 0; finger < fingers; ++finger) Lift(finger);
        Wait(0.1f);
        return most;
    }

    Vec2 DragAndRead(Vec2 from, Vec2 to, InputType slot) {
        return MostWhile(
            1, [&](float done) { Touch(0, Lerp(from, to, done)); }, slot);
    }

    /// Two fingers about a point, each that far from it and opposite the other.
    Vec2 TwoFingersAndRead(Vec2 middle, const std::function<Vec2(float)>& reach, InputType slot) {
        // The reach is half the gap between the fingers, since one goes to the minus side of the
        // middle and the other to the plus side.
        const auto place = [&](float done) {
            Touch(0, middle - reach(done));
            Touch(1, middle + reach(done));
        };
        return MostWhile(2, place, slot);
    }

    /// The touch button that answers to the key, in pixels from the bottom left.
    static engine::Rect TouchButtonArea(std::string_view key) {
        for (const auto& control : MobileControls::Instance()->GetControls()) {
            // The first control bound to the key wins; its second and later bindings, if it has
            // such, are not looked at.
            if (control->InputKey0 != key) continue;
            const Vec2 corner = Scale(control->Position, kScreenSize);
            const Vec2 size = Scale(control->Size, kScreenSize);
            // Control positions count down from the top while touches count up from the bottom, so
            // the y range is turned over. On a screen 500 high, a button at y 400 and 60 tall
            // spans 500 - 400 - 60 = 40 up to 100.
            return engine::Rect::FromMinMax({corner.x, kScreenSize.y - corner.y - size.y},
                                            {corner.x + size.x, kScreenSize.y - corner.y});
        }
        // Throwing ends the test here, where an empty rectangle would send the touch to a
        // meaningless point and fail later with a puzzling message.
        throw std::runtime_error("no touch button for that key");
    }

    // The pointer moves first because the press acts where the pointer is. A walking target is
    // clicked where it stood at the call.
    void RightClickAt(Vec3 point) {
        PointAt(point);
        Press(Key::MouseRight);
    }
};

// One row of the table: which entry to choose in which menu, and the mode and input preset that
// must follow. Both are listed because several modes share the ThirdPerson preset, so the preset
// does not tell the mode.
struct ModeCase {
    const char* Menu;
    const char* Name;
    Modes::Type Mode;
    InputPreset Preset;
};

TEST_F(CameraDemo, EachModeAndPresetIsSwitchedToFromTheMenusAndShowsItsOwnView) {
    // The order matters. No row repeats the mode before it, starting from the scene's ThirdPerson,
    // so each choice is a real change; Empty comes last because it keeps the view of the camera
    // before it.
    const ModeCase cases[] = {
        {"DemoMain", "RPG", Modes::Type::RPG, InputPreset::RPG},
        {"DemoMain", "RTS", Modes::Type::RTS, InputPreset::RTS},
        {"DemoMain", "Orbit", Modes::Type::Orbit, InputPreset::Orbit},
        {"DemoMain", "LookAt", Modes::Type::LookAt, InputPreset::ThirdPerson},
        {"DummyDemo", "FPS", Modes::Type::FPS, InputPreset::FPS},
        {"DummyDemo", "Dead", Modes::Type::Dead, InputPreset::ThirdPerson},
        {"DummyDemo", "Debug", Modes::Type::Debug, InputPreset::ThirdPerson},
        {"MultiplayerDemo", "ThirdPerson", Modes::Type::ThirdPerson, InputPreset::ThirdPerson},
        {"DummyDemo", "Empty", Modes::Type::None, InputPreset::ThirdPerson},
    };
    EXPECT_EQ(ModeKind(), Modes::Type::ThirdPerson);
    // Position and forward direction of the views seen so far. The one from Empty is never added,
    // as it would match its predecessor.
    std::vector<std::pair<Vec3, Vec3>> views;
    for (const ModeCase& each : cases) {
        SCOPED_TRACE(each.Name);
        Choose(each.Menu, "Modes", each.Name);
        // Lets the camera finish moving to the new mode's place before its view is recorded.
        Wait(2);
        // The debug camera flies where the keys send it.
        if (each.Mode == Modes::Type::Debug) Press(Key::W, 0.5f);
        EXPECT_EQ(ModeKind(), each.Mode);
        EXPECT_EQ(Preset(), each.Preset);
        Screenshot(std::string("camera-demo-") + each.Name);
        const std::pair view{Rig().Host().Position(), Rig().Host().Forward()};
        if (each.Mode == Modes::Type::None) {
            // The empty camera stands where the last one left it.
            Wait(1);
            EXPECT_LT(Distance(Rig().Host().Position(), view.first), 0.01f);
            continue;
        }
        for (const auto& [position, forward] : views) {
            // Either difference is enough: 0.3 m away but turned by 20 degrees counts as a new
            // view, while 0.3 m and 3 degrees does not. The comparison runs against every stored
            // view, not just the last.
            EXPECT_TRUE(Distance(view.first, position) > 0.5f || Angle(view.second, forward) > 5)
                << "the view is like an earlier one";
        }
        views.push_back(view);
    }
}

TEST_F(CameraDemo, TheBigThirdPersonCameraFollowsTheHeroAndTheShopCameraGlidesToItsSide) {
    Tap("DummyDemo/Modes");
    EXPECT_TRUE(AnyLabelSays("Big third person"));
    Screenshot("camera-demo-every-mode");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    Wait(0.1f);
    EXPECT_TRUE(AnyLabelSays("Магазин"));
    Screenshot("camera-demo-every-mode-ru");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
    // Closes the list that was opened for the pictures; left open, it would be shut by the first
    // tap of the next Choose.
    Tap("DummyDemo/Modes");

    Choose("DummyDemo", "Modes", "ThirdPersonBig");
    Wait(1);
    EXPECT_EQ(ModeKind(), Modes::Type::ThirdPersonBig);
    const Vec3 start = Hero().Host().Position();
    // Measured before the walk, as the distance that the camera has to keep afterwards.
    const float reach = Distance(Rig().Host().Position(), start);
    EXPECT_GT(reach, 6) << "it frames a model twice the size of the hero";
    Press(Key::W, 1.5f);
    // The key is up by now; the pause lets the hero stop and the camera catch up.
    Wait(0.5f);
    const Vec3 walked = Hero().Host().Position();
    // Without this the next check would prove nothing, since a camera that never follows also
    // keeps its distance to a hero who stands still.
    EXPECT_GT(Distance(walked, start), 2);
    EXPECT_NEAR(Distance(Rig().Host().Position(), walked), reach, 1) << "it keeps its distance";
    Screenshot("camera-demo-ThirdPersonBig");

    // The shop's camera stands a little way along the target's parent's x axis, level with the hero, and looks at it.
    Choose("DummyDemo", "Modes", "Shop");
    EXPECT_EQ(ModeKind(), Modes::Type::Shop);
    const Vec3 side{-2, walked.y, walked.z};
    // Taken as soon as the mode is chosen, so it is the length of the glide still ahead: from 10 m
    // away the camera must be within 5 m after the first wait.
    const float away = Distance(Rig().Host().Position(), side);
    Wait(2);
    EXPECT_LT(Distance(Rig().Host().Position(), side), away / 2);
    Wait(4);
    // The direction is checked later than the distance, once the glide has had time to end,
    // because the angle to the hero changes while the camera travels.
    EXPECT_LT(Angle(Rig().Host().Forward(), walked - Rig().Host().Position()), 5);
    Screenshot("camera-demo-Shop");
}

TEST_F(CameraDemo, TheFirstPersonCameraLooksFromTheHerosEyesStandingAndCrouched) {
    Choose("DummyDemo", "Modes", "FPS");
    Wait(1);
    ExpectAtTheEyes();
    // Held down until after the second check and the picture, so the hero is still crouched for
    // both.
    KeyDown(Key::C);
    Wait(1);
    ExpectAtTheEyes();
    Screenshot("camera-demo-FPS-crouched");
    KeyUp(Key::C);
}

TEST_F(CameraDemo, TheEffectsShakeTheCameraAndTheOtherViewComesByTheSwitchOrItsKey) {
    // The names come from the menu itself, so an effect added there is tried here too.
    for (const std::string_view effect : DemoMenu::EffectNames()) {
        SCOPED_TRACE(effect);
        // The resting view is taken before Choose, which may itself let frames pass after the
        // effect has begun.
        const Vec3 forward = Rig().Host().Forward();
        const Vec3 position = Rig().Host().Position();
        Choose("DemoMain", "Effects", std::string(effect));
        float turned = 0;  ///< degrees
        float moved = 0;   ///< metres
        // Watches 30 steps of 0.02 and keeps the peaks, because a shake swings back through its
        // starting point and one reading could catch it there.
        for (int frame = 0; frame < 30; ++frame) {
            Wait(0.02f);
            turned = std::max(turned, Angle(Rig().Host().Forward(), forward));
            moved = std::max(moved, Distance(Rig().Host().Position(), position));
        }
        EXPECT_TRUE(turned > 0.1f || moved > 0.02f) << turned << " degrees, " << moved << " m";
        // Lets the shake die away; otherwise the next effect would be measured against a camera
        // still in motion.
        Wait(1.5f);
    }

    // The top view starts switched off, so a search of active cameras would miss it.
    const auto cameras = engine::FindAllInScenes<engine::Camera>(engine::Search::IncludeInactive);
    const auto topView =
        std::ranges::find(cameras, "TopView", [](const auto& camera) { return camera->Host().Name(); });
    // A fatal check, because the end iterator must not be dereferenced on the next line.
    ASSERT_NE(topView, cameras.end());
    const engine::Camera& top = **topView;
    EXPECT_FALSE(top.Host().IsActive());
    Tap("NextCamera");
    EXPECT_TRUE(top.Host().IsActive());
    EXPECT_TRUE(AnyLabelSays("Top view"));
    Screenshot("camera-demo-top-view");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    // The way back uses the other control, and is taken in Russian so that the follow camera's
    // name is checked in that language.
    Tap("SwitchKey");
    Wait(0.1f);
    EXPECT_FALSE(top.Host().IsActive());
    EXPECT_TRUE(AnyLabelSays("За героем")) << "the camera's name in the player's language";
    Screenshot("camera-demo-follow-ru");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
}

TEST_F(CameraDemo, TabLocksTheMouseForTheDebugCamerasLookAndEscapeFreesIt) {
    Choose("DummyDemo", "Modes", "Debug");
    Wait(1);
    // Sends 10 moves of 20 to the side, 200 in all, and reports whether the view ended more than a
    // degree from where it began.
    const auto turnsWithTheMouse = [&] {
        const Vec3 forward = Rig().Host().Forward();
        for (int frame = 0; frame < 10; ++frame) {
            MoveMouse({20, 0});
            Wait(0.02f);
        }
        return Angle(Rig().Host().Forward(), forward) > 1;
    };
    // Asked before the lock as well as after it, so the later success is down to the lock and not
    // to the mouse alone.
    EXPECT_FALSE(turnsWithTheMouse()) << "a free cursor turns the camera";
    Press(Key::Tab);
    EXPECT_TRUE(CursorLocking::IsLocked());
    EXPECT_TRUE(turnsWithTheMouse());
    Press(Key::Escape);
    EXPECT_FALSE(CursorLocking::IsLocked());
    EXPECT_FALSE(turnsWithTheMouse());
}

TEST_F(CameraDemo, UnderTheTouchToggleFingersMoveLookPanZoomTwistAndJumpForTheDemoPresets) {
    Tap("TouchToggle");
    // Fatal, since none of the gestures below mean anything without touch input.
    ASSERT_TRUE(InputManager::Instance()->MobileInput);
    Choose("DummyDemo", "Modes", "FPS");
    Wait(1);
    Touch(0, {200, 120});
    Wait(0.05f);
    // The finger is kept 40 to the right of and 60 above where it landed while the picture is
    // taken, so the stick shows pushed.
    Touch(0, {240, 180});
    Wait(0.05f);
    Screenshot("camera-demo-touch");
    Lift(0);
    Wait(0.1f);

    // The stick comes under the thumb wherever it lands on the left, and pushing up walks forward; a drag on the right
    // looks round.
    EXPECT_GT(DragAndRead({200, 120}, {200, 200}, InputType::Move).y, 0.5f);
    EXPECT_GT(DragAndRead({700, 300}, {820, 300}, InputType::Rotate).x, 0);

    Touch(0, TouchButtonArea(input_names::kJump).Center());
    Wait(0.05f);
    // Read while the finger is still on the button; after the lift there would be no press to see.
    EXPECT_TRUE(InputManager::Instance()->GetInput(InputType::Jump, false));
    Lift(0);
    Wait(0.1f);

    // The orbit preset pans with a finger dragged in the patch right of the middle.
    Choose("DemoMain", "Modes", "Orbit");
    Wait(1);
    EXPECT_GT(DragAndRead({520, 216}, {640, 216}, InputType::Pan).x, 0);
    Screenshot("camera-demo-touch-orbit");
    // Two fingers parting there zoom, and two turning round each other turn the view without the tilt that the look
    // pad, which also follows the first of them, would give.
    constexpr Vec2 kPatchMiddle{576, 216};
    // Half the gap goes from 20 to 80, so the fingers part from 40 to 160 pixels.
    const auto parting = [](float done) { return Vec2{20 + 60 * done, 0}; };
    EXPECT_GT(TwoFingersAndRead(kPatchMiddle, parting, InputType::Zoom).x, 0);
    // The arm of 30 turns from (30, 0) to about (15, 26) over 60 degrees. Its length does not
    // change, so the fingers stay 60 pixels apart and the gesture is a pure twist.
    const auto turning = [](float done) { return (engine::Quat::Euler(0, 0, 60 * done) * Vec3{30, 0, 0}).XY(); };
    const Vec2 twist = TwoFingersAndRead(kPatchMiddle, turning, InputType::Rotate);
    EXPECT_GT(twist.x, 0);
    // Exact zero is meant: the value is a peak over all the frames, so a tilt in a single one
    // would show.
    EXPECT_EQ(twist.y, 0);

    // The same button turns touch off again, and the on-screen controls must go with it.
    Tap("TouchToggle");
    EXPECT_FALSE(InputManager::Instance()->MobileInput);
    EXPECT_FALSE(MobileControls::Instance()->Host().IsActive());
}

TEST_F(CameraDemo, TheZombieAndTheWormComeAtTheHeroAndAKillReachesTheManagers) {
    Zombie& zombie = The<Zombie>();
    CaveWorm& worm = The<CaveWorm>();
    const Vec3 hero = Hero().Host().Position();
    // Both distances are taken from where the hero stands now, and each enemy must then come more
    // than a metre closer to that spot.
    const float zombieAway = Distance(zombie.Host().Position(), hero);
    const float wormAway = Distance(worm.Host().Position(), hero);
    Wait(3);
    EXPECT_LT(Distance(zombie.Host().Position(), hero), zombieAway - 1);
    EXPECT_LT(Distance(worm.Host().Position(), hero), wormAway - 1);
    EXPECT_NE(zombie.State(), EnemyAI::AnimationState::Idle);
    Screenshot("camera-demo-enemies");

    // In the top-down camera a right click on the zombie sends the hero to fight it.
    Choose("DemoMain", "Modes", "RTS");
    PointAt(Hero().Host().Position());  // a pointer at the screen's edge would scroll the map away
    Wait(1.5f);
    // Experience and kills are noted before the click, as the fight may begin at once and the
    // checks compare against these.
    const int experience = PlayerInfoManager::Experience();
    const int kills = The<KillAchievement>().achiveParams.achiveCounter;
    RightClickAt(zombie.Host().Position());
    EXPECT_TRUE(RTSProjector::instance->Host().Position().y > zombie.Host().Position().y);
    Screenshot("camera-demo-rts-target");
    // The zombie is still read after its death, for its state and by the entity manager, so the
    // body has to stay in the scene.
    ASSERT_TRUE(WaitUntil([&] { return zombie.IsDead(); }, 30));
    Wait(1);
    Screenshot("camera-demo-zombie-dead");
    EXPECT_EQ(zombie.State(), EnemyAI::AnimationState::Dead);
    EXPECT_TRUE(EntityManager::Instance()->EntityWasKilled(zombie));
    // Any gain in experience will do, but the achievement must count this kill exactly once.
    EXPECT_GT(PlayerInfoManager::Experience(), experience);
    EXPECT_EQ(The<KillAchievement>().achiveParams.achiveCounter, kills + 1);
    EXPECT_EQ(ZombieHUD::instance->zombies, 1);

    // The worm is picked from a step away, so that the pick is a new target.
    RightClickAt(Hero().Host().Position() + Vec3{4, 0, -4});
    Wait(2);
    // Aims at where the worm is now, which is why its position is read here and not before the
    // wait.
    RightClickAt(worm.Host().Position());
    ASSERT_TRUE(WaitUntil([&] { return worm.IsDead(); }, 30));
    Wait(1);
    EXPECT_EQ(worm.State(), EnemyAI::AnimationState::Dead);
    EXPECT_EQ(ZombieHUD::instance->worms, 1);
    Screenshot("camera-demo-worm-dead");
}

TEST_F(CameraDemo, NothingLiesAboutInTheYardButTheHeroDropsItsMoneyWhenTheZombieKnocksItOut) {
    // The yard must be empty at the start, so that whatever is found later can only have appeared
    // during the fight.
    EXPECT_TRUE(engine::FindAllInScenes<PickUp>().empty());
    // Leaves a single point of health, so the hero falls soon and the wait below stays short.
    Hero().Health.Current = 1;
    ASSERT_TRUE(WaitUntil([&] { return Hero().IsDead(); }, 20));
    // Taken at the moment of death; the pause after it gives the dropped things time to appear.
    const Vec3 fallen = Hero().Host().Position();
    Wait(0.5f);
    const auto drops = engine::FindAllInScenes<PickUp>();
    EXPECT_TRUE(std::ranges::any_of(
        drops, [&](const auto& drop) { return Distance(drop->Host().Position(), fallen) < kDropReach; }))
        << drops.size() << " pick-ups, none by the hero";
    Screenshot("camera-demo-hero-drop");
}

TEST_F(CameraDemo, UnderTheCustomPresetTheLeftButtonPicksTheWayAndTheWheelZooms) {
    Choose("DummyDemo", "Modes", "Custom");
    // The Custom entry pairs its own preset with the RTS mode, so what differs from the RTS entry
    // is the input.
    EXPECT_EQ(Preset(), InputPreset::Custom);
    EXPECT_EQ(ModeKind(), Modes::Type::RTS);
    const Vec3 start = Hero().Host().Position();
    PointAt(start);
    Wait(1);
    const float height = Rig().Host().Position().y;
    engine::InputFeed::TurnWheel(3);
    Wait(1);
    // Any change of height passes, whichever way the wheel zooms.
    EXPECT_NE(Rig().Host().Position().y, height);

    PointAt(start + Vec3{0, 0, 8});
    Press(Key::MouseLeft);
    Wait(3);
    // The click was 8 m ahead along z; being past half of that is enough, so the hero need not
    // have arrived.
    EXPECT_GT(Hero().Host().Position().z, start.z + 4);
    Screenshot("camera-demo-custom");
}

TEST_F(CameraDemo, TheSpawnTestBringsACharacterUnderTheStartCameraAndTakesItAwayWhereItWent) {
    auto& test = The<SpawnDespawn>();
    const auto manager = CameraManager::Instance();
    // Leaves the start mode first, so that finding ThirdPerson after the spawn shows that it was
    // put back.
    Choose("DemoMain", "Modes", "Orbit");
    Tap("Players/Spawn");
    Wait(1.5f);
    // This handle does not keep the character alive: it turns empty once the character is removed,
    // which the check after the despawn relies on.
    const Ref<engine::Object> first = test.Character();
    ASSERT_TRUE(first);
    EXPECT_EQ(manager->CameraTarget.Get(), first.Get());
    EXPECT_EQ(ModeKind(), Modes::Type::ThirdPerson) << "the start mode is back";
    EXPECT_LT(Distance(Rig().Host().Position(), first->Position()), 8) << "the camera follows the newcomer";
    Screenshot("camera-demo-spawned");
    Tap("Players/Spawn");
    EXPECT_EQ(test.Character(), first) << "a second press brought another";

    Wait(1);  // the zombie heads for the hero
    // Must be read before the despawn, since the handle is empty afterwards.
    const Vec3 left = first->Position();
    Tap("Players/Despawn");
    Wait(0.2f);
    EXPECT_FALSE(first);
    // With no mode here, ModeKind must not be called until a character has been spawned again.
    EXPECT_FALSE(manager->GetCurrentCameraMode());
    const Vec3 still = Rig().Host().Position();
    Wait(1);
    EXPECT_LT(Distance(Rig().Host().Position(), still), 0.01f) << "the camera moved without a mode";
    Tap("Players/Despawn");  // nothing to take away

    Tap("Players/Spawn");
    Wait(0.2f);
    ASSERT_TRUE(test.Character());
    // Half a metre is allowed because the newcomer has already had a moment to move.
    EXPECT_LT(Distance(test.Character()->Position(), left), 0.5f) << "not where the last one was taken away";
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    Wait(0.1f);
    EXPECT_TRUE(AnyLabelSays("Убрать"));
    Screenshot("camera-demo-spawned-ru");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
    // Hands the camera back to the hero, whose object must then be the target again in place of
    // the spawned character.
    Tap("Players/SelectPlayer0");
    Choose("MultiplayerDemo", "Modes", "ThirdPerson");
    EXPECT_EQ(manager->CameraTarget.Get(), &Hero().Host());
    EXPECT_EQ(ModeKind(), Modes::Type::ThirdPerson);
}

TEST_F(CameraDemo, TheDemosPanelsCoverNoneOfTheHudOrTheControls) {
    const char* const demo[] = {"DemoMain", "DummyDemo",       "MultiplayerDemo", "Players",    "Help/HelpToggle/Name",
                                "Help/Box", "LiveToggle/Name", "ZombieHUD",       "NextCamera", "SwitchKey"};
    // Names are kept beside the rectangles so that a failure tells which two things overlap.
    std::vector<std::pair<std::string, engine::Rect>> covered;
    for (const char* hud : {"Vitals", "Money", "Gems", "Wanted", "Weapon"})
        covered.emplace_back(hud, ScreenRectOf(hud));
    // What shows of the hero's on-screen controls: the stick and the buttons, not the clear zones that take touches.
    const std::function<void(const engine::Object&)> addShown = [&](const engine::Object& object) {
        // A hidden object ends the walk down its branch, as its children cannot show either.
        if (!object.IsActive()) return;
        const auto graphic = object.Find<engine::Graphic>();
        // A fully clear graphic is left out, but its children are still visited and may be
        // visible.
        if (graphic && graphic->Color.a > 0)
            covered.emplace_back(object.Path(), object.Get<engine::Widget>().ScreenRect());
        for (int i = 0; i < object.ChildCount(); ++i) addShown(object.Child(i));
    };
    addShown(sample::ControlPanelOf(ControlsType::Character));
    // Five entries come from the HUD, so at least four visible controls must have been found;
    // otherwise the overlap checks could pass for want of anything to cover.
    ASSERT_GT(covered.size(), 8u);
    for (const char* panel : demo) {
        const engine::Rect area = ScreenRectOf(panel);
        for (const auto& [name, other] : covered) EXPECT_FALSE(area.Overlaps(other)) << panel << " covers " << name;
    }
}

TEST_F(CameraDemo, TheMenusAndTheHelpReadInEnglishAndRussianAndHTogglesTheHelp) {
    // Opens one list in each of two menus for the picture, then closes both, so that it can be run
    // again and Choose still finds them closed.
    const auto showAll = [&](const char* name) {
        Tap("DemoMain/Modes");
        Tap("DummyDemo/Effects");
        Screenshot(name);
        Tap("DemoMain/Modes");
        Tap("DummyDemo/Effects");
    };
    EXPECT_TRUE(AnyLabelSays("WASD - move around the scene"));
    showAll("camera-demo-menus");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    Wait(0.1f);
    EXPECT_TRUE(AnyLabelSays("Режимы"));
    EXPECT_TRUE(AnyLabelSays("WASD - ходить по сцене"));
    showAll("camera-demo-menus-ru");
    // The help text depends on the mode, so a new one has to be chosen for the orbit hint to
    // appear.
    Choose("DemoMain", "Modes", "Orbit");
    Wait(0.1f);
    EXPECT_TRUE(AnyLabelSays("Правая кнопка мыши вращает камеру."));
    Screenshot("camera-demo-help-orbit-ru");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);

    Press(Key::H);
    EXPECT_FALSE(IsShown("Help/Box"));
    Press(Key::H);
    EXPECT_TRUE(IsShown("Help/Box"));
    // The button and the key share one state: the box, shown again by the second H, is hidden by
    // the tap.
    Tap("Help/HelpToggle");
    EXPECT_FALSE(IsShown("Help/Box"));
}

/// The camera's tuning window, as the Game scene's cheat page opens it.
class CameraTuning : public test::CityPlay {};

// The rows of the window: the mode chooser, then each mode's title and one row a number.
constexpr float kGap = 3;
// These sizes repeat the window's own layout in pixels; if it changes and they do not, the touch
// below misses the slider.
constexpr float kTitleHeight = 23;
constexpr int kChooserColumns = 3;

TEST_F(CameraTuning, TheCheatPageOpensTheWindowAndItsSliderMovesTheCameraAtOnce) {
    Start();
    Wait(1.2f);
    Tap("Cheats");
    Tap("CheatPage/Tuning");
    // The page is closed but the window it opened stays.
    Tap("CheatPage/Close");
    Wait(0.2f);
    const auto& window = *engine::FindInScenes<CameraTuningWindow>();
    const Ref<CameraMode> mode = window.Shown();
    ASSERT_TRUE(mode);
    EXPECT_TRUE(mode->EnableLiveGUI);
    // A reference to the live configuration, not a copy, so the value read at the end is the one
    // the slider has changed.
    camera::Config& config = *mode->Configuration();
    const std::string first = config.Params.begin()->first;
    const float before = config.GetFloat(first, "Distance");
    const float reach = Distance(Rig().Host().Position(), Hero().Host().Position());

    // Drags the first mode's distance slider to its far end.
    std::vector<std::string> choices{"All"};
    // One choice for each parameter set, after "All"; their number and texts decide how many
    // columns fit.
    for (const auto& [name, params] : config.Params) choices.push_back(name);
    const engine::Rect area = window.Area;
    const float gridWidth = area.width - 2 * kGap - GUIUtils::labelMaxWidth;
    const int columns = engine::Gui::GridColumns(gridWidth, choices, kChooserColumns);
    // Rounds up to whole rows: with 3 columns, 6 choices give (6 + 2) / 3 = 2 rows and 7 give 3.
    const int chooserRows = (std::ssize(choices) + columns - 1) / columns;
    int distanceRow = 0;
    // Counts the numbers listed before Distance, on the footing that the window draws them in the
    // map's order.
    for (const auto& [key, value] : config.Params.begin()->second) {
        if (key == "Distance") break;
        ++distanceRow;
    }
    // Adds up from the window's top: one row, the chooser, a gap, the title, a gap, then the
    // numbers before Distance. With 2 chooser rows and 1 number ahead of it, that is 4 row heights
    // plus 3 + 23 + 3 + 3 = 32 pixels.
    const float rowTop = area.y + engine::Gui::kRowHeight + chooserRows * engine::Gui::kRowHeight + kGap +
                         kTitleHeight + kGap + static_cast<float>(distanceRow) * (engine::Gui::kRowHeight + kGap);
    // Window coordinates run down and touches run up, hence the subtraction. Half a row aims at
    // the slider's middle, and the x lies 6 pixels inside the right edge.
    const Vec2 knobEnd{area.Right() - 2 * kGap, kScreenSize.y - (rowTop + engine::Gui::kRowHeight / 2)};
    Screenshot("camera-tuning-window");
    // The finger lands on the far end and does not slide, so the slider has to jump to the touched
    // place.
    Touch(0, knobEnd);
    Wait(0.1f);
    Lift(0);
    Wait(1.5f);
    Screenshot("camera-tuning-window-far");
    EXPECT_GT(config.GetFloat(first, "Distance"), before + 1);
    // The number changing is not enough: the camera itself must have moved back, with no reload or
    // change of mode in between.
    EXPECT_GT(Distance(Rig().Host().Position(), Hero().Host().Position()), reach + 1);
}

}  // namespace
}  // namespace game
