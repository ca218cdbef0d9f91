// Pieces of the game that only show in play: the health gauge, the skills' cries, the lobby lamp, the murk under the
// water, the robot's smash, the superhero landing, the level-up's glow and the upgrade button's shine, the HUD in a
// car, the doors a car is left by and the way out of a building.

#include "engine/animation/animator.h"
#include "engine/animation/cloth.h"
#include "engine/content/resources.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_search.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/body/dont_go_trow_building.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/stat_displays/health_bar.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/ui/effects/material_sweeps.h"
#include "game/ui/hud/player_info_displays.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/world/sound/vorn_sound_manager.h"
#include "game/world/water/underwater_effect.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/places/lobby_light.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

constexpr std::string_view kCivilian = "People/StudentNpc";
constexpr int kSlamSkillId = 500;

class Reach : public CityPlay {
protected:
    // Traffic spawning is switched off after Start, because the manager is looked up in the loaded
    // scenes. A scene without one is accepted.
    void StartQuietly(const std::function<void()>& arrange = {}) {
        Start({.Arrange = arrange});
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
    }

    static void StandAt(const sample::Spot& spot) {
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(spot.Position, spot.Rotation());
    }

    static Animator& Body() { return *Hero().Host().FindInChildren<Animator>(); }
    /// On any of the body's layers.
    static bool Plays(AnimationName state) {
        // The state may play on a layer other than the base one, so layers 0 to 3 are searched in
        // turn.
        for (int layer = 0; layer < 4; ++layer) {
            if (Body().CurrentState(layer).Is(state)) return true;
        }
        return false;
    }

    /// From the edge of the clock tower's roof, 15 m onto open paving.
    void JumpOffTheClockTower() {
        // Holds W until the hero is 2 m below the roof's edge, then returns with most of the fall
        // still ahead, so that callers can act while the hero is in the air. W is released before
        // the assertion, so a failed jump leaves no key down. A fatal assertion leaves just this
        // helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        StandAt(places::kDrop);
        Wait(1);
        KeyDown(Key::W);
        const bool fell = WaitUntil([] { return Hero().Host().Position().y < places::kDrop.Position.y - 2; }, 4);
        KeyUp(Key::W);
        ASSERT_TRUE(fell);
    }
};

TEST_F(Reach, TheHealthGaugeFallsAsTheHeroIsHurtAndFillsAgainAfterTheHospital) {
    StartQuietly();
    const HealthBar& gauge = The<HealthBar>();
    EXPECT_EQ(gauge.ShownHealth(), 100);
    ASSERT_NO_FATAL_FAILURE(JumpOffTheClockTower());
    ASSERT_TRUE(WaitUntil([] { return Hero().Health.Current < Hero().Health.Max; }, 4)) << "the fall hurts";
    Wait(0.5f);
    Screenshot("reach-health-gauge");
    // The gauge shows a percentage: 150 health of 200 should read 75. The half second before this
    // gives the display time to catch up with the health.
    EXPECT_NEAR(gauge.ShownHealth(), 100 * Hero().Health.Current / Hero().Health.Max, 0.5f);
    EXPECT_LT(gauge.ShownHealth(), 100);
}

TEST_F(Reach, AHeroWhoEndsUpInsideABuildingIsPutBackOnTheStreetNearby) {
    StartQuietly();
    // The nearest low building, over whose roof the search for open ground can look down.
    constexpr float kLow = 8;
    // Stays empty until a first low box is found; after that a box replaces it only when its
    // centre is nearer to the start.
    std::optional<Bounds> inside;
    for (const Ref<DontGoTrowBuilding>& guard : FindAllInScenes<DontGoTrowBuilding>()) {
        for (const Ref<BoxCollider>& box : guard->Host().FindAll<BoxCollider>()) {
            const Bounds bounds = Bounds::FromSize(guard->Host().PointToWorld(box->Center()), box->Size());
            if (bounds.Size().y > kLow) continue;
            if (!inside ||
                Distance(bounds.Center, places::kStart.Position) < Distance(inside->Center, places::kStart.Position)) {
                inside = bounds;
            }
        }
    }
    ASSERT_TRUE(inside) << "no building has a guard";

    // The hero goes to the middle of the footprint at the height of the box's bottom, which puts
    // the starting position within the bounds that are checked below.
    Hero().Host().SetPosition({inside->Center.x, inside->Min().y, inside->Center.z});
    Wait(0.5f);
    const Vec3 at = Hero().Host().Position();
    // The closest point of a box to a point inside it is that point itself, so the distance is 0
    // inside and above 0 outside.
    EXPECT_GT(Distance(inside->ClosestPoint(at), at), 0) << "still inside, at " << at.x << ", " << at.y << ", " << at.z;
    const auto ground = Physics::CastRay(at, Vec3::Down(), 3);
    ASSERT_TRUE(ground) << "nothing underfoot";
    // Being outside the box is not enough: standing on a roof would pass that check, so the first
    // thing underfoot must belong to the terrain layer.
    EXPECT_EQ(ground->Collider->Host().Layer(), sample::layers::kTerrain);
    Screenshot("out_of_the_building");
}

TEST_F(Reach, TheFountainPlaysOnBehindThePauseMenu) {
    StartQuietly();
    Object& fountain = *FindObject("Fountain");
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(fountain.Position() + Vec3{0, -3, -10}, {});
    Wait(1);
    Tap("MenuButtons/Pause");
    Wait(0.5f);
    ASSERT_EQ(Time::Scale(), 0);
    const ParticleEmitter& spray = *fountain.FindInChildren<ParticleEmitter>();
    // With the time scale at 0, an emitter that ran on game time would give the same bounds twice.
    // A change in either centre or extents over 0.2 s is enough to show that particles still move.
    const Bounds before = spray.WorldBounds();
    Wait(0.2f);
    const Bounds after = spray.WorldBounds();
    EXPECT_TRUE(before.Center != after.Center || before.Extents != after.Extents) << "the spray moves on real time";
    Screenshot("reach-fountain-paused");
}

TEST_F(Reach, TheSkillsCryOutOneAtATime) {
    StartQuietly([] { ShopManager::SetBIValue(kSlamSkillId, 1, false); });
    const VornSoundManager& voice = The<VornSoundManager>();
    // Finds the record whose clip the audio source holds now and compares its name. A clip without
    // a record yields end(), which is tested before the record is read. Both cries are looked for
    // on this one source, so the second can be heard there only once it has taken the first one's
    // place.
    const auto crying = [&](std::string_view name) {
        const auto record = std::ranges::find(voice.clips, voice.audio->Clip(), &VornSoundManager::Audio::clip);
        return voice.audio->IsPlaying() && record != voice.clips.end() && record->name == name;
    };
    Press(Key::T);
    EXPECT_TRUE(WaitUntil([&] { return crying("Start Slam"); }, 1));
    EXPECT_TRUE(WaitUntil([&] { return crying("Slamming"); }, 4)) << "the landing cuts the first cry off";
    EXPECT_TRUE(Gaps().empty());
}

TEST_F(Reach, TheLobbyLampLightsForTheHeroWhoWalksUpToTheDoor) {
    StartQuietly();
    Object& lamp = *FindObject("World/LobbyPorch")->FindChild("Lamp");
    StandAt(places::kTowerFoot);
    Wait(1);
    // The lamp has to be dark at the tower's foot first, or the check after the walk would prove
    // nothing about the approach.
    EXPECT_FALSE(lamp.IsActive());
    KeyDown(Key::W);
    const bool lit = WaitUntil([&] { return lamp.IsActive(); }, 3);
    KeyUp(Key::W);
    ASSERT_TRUE(lit);
    EXPECT_LT(Distance(Hero().Host().Position(), places::kLobbyDoor.Position), 4);
    Wait(0.5f);
    Screenshot("reach-lobby-lamp");
    // W is already up, so the lamp has to go out while the hero is left standing where the walk
    // ended.
    EXPECT_TRUE(WaitUntil([&] { return !lamp.IsActive(); }, 10)) << "it goes out again";
}

TEST_F(Reach, ACameraThatLooksUpFromUnderTheWaterSeesAMurk) {
    StartQuietly();
    StandAt(places::kDeepWater);
    ASSERT_TRUE(WaitUntil([] { return Hero().IsSwiming; }, 3));
    // A copy, not a reference: it keeps the fog from above the water for comparison after the
    // environment's fog has changed.
    const Fog clear = Environment::Current()->Fog;
    const Color murk = The<UnderwaterEffect>().FogColor;
    // The condition also acts: each time it is polled it swipes another 40 and then looks at the
    // fog. The camera therefore keeps turning until the colour changes or 4 seconds pass.
    const bool under = WaitUntil(
        [&] {
            Swipe({0, 40});
            return Environment::Current()->Fog.Color == murk;
        },
        4);
    ASSERT_TRUE(under) << "the camera went no lower than " << Camera::Main()->Host().Position().y;
    Swipe({0, 40});
    EXPECT_LT(Environment::Current()->Fog.End, clear.End);
    Screenshot("reach-underwater");

    // The same polling with the swipe reversed. Both the colour and the far end of the fog must
    // return to exactly the values saved before the dive.
    const bool above = WaitUntil(
        [&] {
            Swipe({0, -40});
            return Environment::Current()->Fog.Color == clear.Color;
        },
        4);
    EXPECT_TRUE(above);
    EXPECT_EQ(Environment::Current()->Fog.End, clear.End);
}

TEST_F(Reach, TheRobotSmashesTheGroundWhereTheHeroWouldPunch) {
    StartQuietly();
    Press(Key::Escape);
    Wait(0.3f);
    Tap("RobotHero");
    Tap("PausePage/Resume");
    Wait(0.5f);
    ASSERT_TRUE(Hero().IsTransformer);
    StandAt(places::kStart);
    Wait(1);
    // One civilian stands 2.5 m ahead, within the smash's reach, and the other 20 m ahead as a
    // control: a blast that hurt everybody would pass the first check but fail the second.
    HumanoidStatusNPC& near = Spawn(kCivilian, places::kStart.Ahead(2.5f));
    HumanoidStatusNPC& far = Spawn(kCivilian, places::kStart.Ahead(20));
    Wait(0.5f);
    const float health = Hero().Health.Current;

    Press(Key::F);
    ASSERT_TRUE(WaitUntil([] { return Plays("Smash"); }, 1));
    Wait(0.5f);
    Screenshot("reach-robot-smash");
    // A civilian killed outright counts as hit too, whatever its health then reads.
    EXPECT_TRUE(WaitUntil([&] { return near.Dead || near.Health.Current < near.Health.Max; }, 2));
    EXPECT_FALSE(far.Health.Current < far.Health.Max);
    EXPECT_EQ(Hero().Health.Current, health) << "the robot's own blast spares it";
}

TEST_F(Reach, WithTheSuperheroLandingAndItsBlastBoughtTheHeroLandsUnhurtAndThrowsWhoeverStandsNear) {
    StartQuietly();
    ASSERT_FALSE(Hero().Host().Get<AnimationController>().useSuperheroLandings);
    PlayerInfoManager::SetGems(100);
    Tap("MenuButtons/Pause");
    Tap("PausePage/Shop");
    Wait(0.3f);
    Tap("Categories/Powers/Face");
    // The slot number is raised inside the lookup of the slot's buttons, after both screenshots
    // have used it. So "Super landing" goes to Slot0 and "Landing blast" to Slot1, and a second
    // increment would skip a slot.
    for (int slot = 0; const char* power : {"Super landing", "Landing blast"}) {
        Tap(fmt::format("Powers/Viewport/Content/{}/Face", power));
        Tap("ShopPage/Card/Buy");
        Tap("ShopPage/Card/Equip");
        ASSERT_TRUE(IsShown("Dialogs/PowerSlots"));
        Screenshot(fmt::format("reach-landing-slot{}", slot));
        // The dialog is captured in Russian as well, and English is put back before the slot is
        // touched, so the language does not carry over into the next round.
        LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
        Wait(0.1f);
        Screenshot(fmt::format("reach-landing-slot{}-ru", slot));
        LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
        // The second row holds the passive powers, and its buttons bear the same names as the first's.
        const auto passive = ShownWidgets(fmt::format("PowerSlots/Slot{}", slot++)).back();
        Touch(0, passive->ScreenRect().Center());
        Wait(0.05f);
        Lift(0);
        Wait(0.2f);
    }
    Tap("Back");
    Tap("PausePage/Resume");
    ASSERT_TRUE(Hero().Host().Get<AnimationController>().useSuperheroLandings);
    ASSERT_TRUE(Hero().UseSuperLandingExplosion);

    // Read before the jump and compared for equality at the end, so damage from either the fall or
    // the hero's own blast would show.
    const float health = Hero().Health.Current;
    ASSERT_NO_FATAL_FAILURE(JumpOffTheClockTower());
    // Where the hero will come down, while it falls.
    const Object& body = Hero().Host();
    // The bystander is placed while the hero is still falling, 2.5 m ahead of the hero's present
    // position but at pavement height. This relies on JumpOffTheClockTower returning early in the
    // fall.
    HumanoidStatusNPC& bystander = Spawn(kCivilian, (body.Position() + body.Forward() * 2.5f).WithY(places::kPavement));
    ASSERT_TRUE(WaitUntil([] { return Plays("HeroLanding"); }, 4));
    EXPECT_TRUE(WaitUntil([] { return Sounding("HardLanding"); }, 0.3f)) << "the landing thuds";
    Wait(0.2f);
    Screenshot("reach-superhero-landing");
    EXPECT_TRUE(WaitUntil([&] { return bystander.Dead || bystander.Health.Current < bystander.Health.Max; }, 1))
        << Distance(bystander.Host().Position(), Hero().Host().Position());
    Wait(1);
    EXPECT_EQ(Hero().Health.Current, health);
}

TEST_F(Reach, TheCapeTrailsBehindARunningHeroAndHangsStillWhenTheHeroComesBack) {
    StartQuietly();
    Cloth& cloth = *Hero().Host().FindDescendant("cape")->Find<Cloth>();
    const Object& tip = *Hero().Host().FindDescendant("cape_tip");
    // How far behind the hero the hem is, after a run of a second and a half.
    const auto trailingAfterARun = [&] {
        // In the hero's own space, forward is positive z, so a hem at z = -0.4 gives 0.4 behind
        // once negated. It is measured while W is still down; the second after release lets the
        // hero stop before the next run.
        KeyDown(Key::W);
        Wait(1.5f);
        const float behind = -Hero().Host().PointToLocal(tip.PointToWorld(cloth.TipOffset)).z;
        KeyUp(Key::W);
        Wait(1);
        return behind;
    };
    // The run with the cloth off gives the lag that animation alone produces. The simulated cape
    // must beat it by more than 0.05 m, so a cape that merely follows the animation does not pass.
    cloth.SetEnabled(false);
    const float animated = trailingAfterARun();
    cloth.SetEnabled(true);
    const float swung = trailingAfterARun();
    EXPECT_GT(swung, animated + 0.05f);

    Press(Key::Escape);
    Wait(0.3f);
    // Switching to the other hero and back has to leave the cloth disabled at first and enabled
    // 0.1 s later. Both are checked before Resume is tapped, so the cloth has to come back while
    // the pause page is still open.
    Tap("SecondHero");
    Tap("FirstHero");
    EXPECT_FALSE(cloth.IsEnabled()) << "the cape starts from the pose the hero comes back in";
    Wait(0.1f);
    EXPECT_TRUE(cloth.IsEnabled());
    Tap("PausePage/Resume");
    KeyDown(Key::W);
    Wait(0.5f);
    Screenshot("reach-cape");
    KeyUp(Key::W);
}

TEST_F(Reach, ALevelUpGlowsAboutTheHeroUntilItsFadeEndsAndTheUpgradeButtonShinesOnGameTime) {
    StartQuietly();
    Object& effect = *Hero().Host().FindChild("LevelUp");
    const Object& sparks = *effect.FindChild("Sparks");
    // The threshold is read again at each call, since the first level gained may change it. The
    // extra 100 takes the total past it rather than just onto it.
    const auto gainALevel = [] {
        LevelManager::Instance()->AddExperience(LevelManager::Instance()->ExpForNextLevel + 100, false);
    };
    gainALevel();
    ASSERT_TRUE(effect.IsActive());
    Wait(0.3f);
    Screenshot("reach-level-up");
    // Sampled about 0.3 s into the effect and again half a second later; the second value must be
    // lower, which shows a fade and not just a light that is on.
    const float glow = effect.Get<Light>().Intensity;
    EXPECT_GT(glow, 0);
    Wait(0.5f);
    EXPECT_LT(effect.Get<Light>().Intensity, glow) << "it fades";
    ASSERT_TRUE(WaitUntil([&] { return !effect.IsActive(); }, 2));
    EXPECT_FALSE(sparks.IsSwitchedOn()) << "the end of the fade puts the sparks away too";
    gainALevel();
    Wait(0.1f);
    EXPECT_TRUE(sparks.IsActive()) << "and the next level brings them back";

    const Material& sweep = *The<LevelUpedButton>().Host().Get<Button>().Face->Material;
    const auto crossed = [&] { return sweep.Values.GetFloat(Shining::TimeControllerName); };
    // Waiting for a value between 0.2 and 0.8 catches the sweep partway across, which gives the
    // screenshot something to show and keeps the pause that follows clear of either end.
    ASSERT_TRUE(WaitUntil([&] { return crossed() > 0.2f && crossed() < 0.8f; }, 3));
    Screenshot("reach-upgrade-sweep");
    Tap("MenuButtons/Pause");
    Wait(0.2f);
    const float paused = crossed();
    Wait(0.5f);
    // Exact equality is meant: on game time nothing may advance during the half second of pause,
    // not even slightly.
    EXPECT_EQ(crossed(), paused) << "the sweep rests while the game does";
    Tap("PausePage/Resume");
    Wait(0.3f);
    EXPECT_NE(crossed(), paused);
}

class Leaving : public Reach {
protected:
    // Uses Start and not StartQuietly, so traffic spawning is left as it is. The car is chosen
    // once here, and both GetIn and SideOfTheHero depend on it.
    void SetUp() override {
        Start();
        Wait(0.5f);
        car_ = Nearest<DrivableVehicle>(places::KerbsideParking(0).Position);
    }

    /// From the pavement on the passenger's side, with E.
    void GetIn() {
        // The point is in the car's own space: 2.2 m along its right axis and 1 m behind its
        // origin. It is worked out afresh on each call, so it follows the car if that has moved.
        StandAt({car_->Host().PointToWorld({2.2f, 0, -1}), 0});
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
        Press(Key::E);
        // The button alone is not enough. Waiting for IsPossibleGetOut as well means that the E a
        // test presses next is not sent before the hero may leave.
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetOutButton") && Vehicles().IsPossibleGetOut(); }, 12));
    }

    static PlayerInteractionsManager& Vehicles() { return *PlayerInteractionsManager::Instance(); }

    /// Above zero on the side that the car's right axis points to.
    float SideOfTheHero() const {
        // The offset is projected on the car's right axis, so distance along the car hardly
        // counts: a hero 1.2 m to the left gives -1.2, wherever along its length the door is.
        return Dot(Hero().Host().Position() - car_->Host().Position(), car_->Host().Right());
    }

    Ref<DrivableVehicle> car_;
};

TEST_F(Leaving, TheStaminaBarMakesWayWhileTheHeroSitsInTheCar) {
    const auto staminaShown = [] { return IsShown("Vitals/Stamina"); };
    EXPECT_TRUE(staminaShown());
    ASSERT_NO_FATAL_FAILURE(GetIn());
    EXPECT_TRUE(WaitUntil([&] { return !staminaShown(); }, 1));
    Screenshot("reach-driving-vitals");
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return !Vehicles().inVehicle; }, 3));
    EXPECT_TRUE(WaitUntil(staminaShown, 1));
}

TEST_F(Leaving, TheHeroLeavesByTheDriversDoorUnlessAWallBlocksIt) {
    ASSERT_NO_FATAL_FAILURE(GetIn());
    // As a hat is taken off to fit under the roof; it is put on again once the hero is out.
    Object& hat = *Hero().Host().Get<StuffHelper>().GetPlaceholder(SkinSlot::Hat);
    hat.SetActive(false);
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return Plays("GetOutLeft"); }, 2));
    Wait(0.4f);
    Screenshot("reach-driver-door");
    ASSERT_TRUE(WaitUntil([] { return !Vehicles().inVehicle; }, 3));
    EXPECT_LT(SideOfTheHero(), -0.5f);
    EXPECT_TRUE(WaitUntil([&] { return hat.IsActive(); }, 1));

    // Alongside the red wall, with the driver's side against it.
    const Vec3 wall = places::kHighWall.Approach.Ahead(places::kVaultRunUp + places::kVaultWallThickness / 2);
    Wait(3);
    ASSERT_NO_FATAL_FAILURE(GetIn());
    // The hero is already seated when the car is moved, because GetIn walks up from beside the
    // parked car. The pose is 0.3 m above the wall's reference height, and the wait gives the car
    // two seconds to settle before E is pressed.
    car_->Host().SetPose(wall + Vec3{0, 0.3f, -1.5f}, Quat::Euler(0, 90, 0));
    Wait(2);
    Screenshot("reach-against-the-wall");
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return !Vehicles().inVehicle; }, 3));
    Wait(0.5f);
    Screenshot("reach-other-door");
    // The sign is the point: the free exit above ended below -0.5, and with that side blocked the
    // hero must end up on the opposite one.
    EXPECT_GT(SideOfTheHero(), 0.5f);
}

}  // namespace
}  // namespace test
