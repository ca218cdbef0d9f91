/*
 * Plays the sample city headless and checks moving parts of its world: the credits list, the sky
 * and searchlight, the fog under water and the arm in the club. Each test starts an app of its
 * own, places the hero or feeds input, lets frames run, and then reads the live components. What
 * must be compared over time is copied before the wait, since references show the state of the
 * moment.
 */
#include "engine/render/environment.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/world/movers/real_fixed_joint.h"
#include "game/world/movers/transform_mover.h"
#include "game/world/water/underwater_effect.h"
#include "sample/places/club.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

class WorldComponents : public CityPlay {};

TEST_F(WorldComponents, TheCreditsListTheRadiosMusicAndScroll) {
    Start({.Scene = "Menu"});
    Wait(0.5f);
    Screenshot("menu");
    Tap("Menu/Credits");
    ASSERT_TRUE(WaitUntil([] { return IsShown("CreditsPage/Card/List"); }, 2));
    Wait(0.5f);
    const Ref<Object> content = FindObject("CreditsPage/Card/List/Content");
    const auto rows = content->Children();
    // Stops the test here when rows are lacking, since front() on an empty list is undefined.
    ASSERT_GT(rows.size(), 4u);
    EXPECT_EQ(rows.front()->Get<BonusInfoPrimitive>().m_Label->Text, "HARBOUR LOUNGE");
    Screenshot("credits");

    const ScrollView& list = The<ScrollView>();
    const Vec2 middle = CentreOf("CreditsPage/Card/List");
    Touch(0, middle);
    Wait(0.1f);
    // Ten steps of 20 pixels carry the finger 200 pixels up over half a second, with frames
    // between them so that the list sees a drag and not one jump.
    for (int step = 1; step <= 10; ++step) {
        Touch(0, middle + Vec2{0, 20.0f * step});
        Wait(0.05f);
    }
    Lift(0);
    Wait(0.3f);
    EXPECT_GT(list.Scroll(), 50);
    Screenshot("credits-scrolled");

    Press(Key::Escape);
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }, 2));
    // The content was looked up while the page was open, so this asks the same object whether
    // closing the page emptied it.
    EXPECT_EQ(content->ChildCount(), 0);
}

TEST_F(WorldComponents, TheSkyTurnsAndTheMoversKeepGoing) {
    Start();
    const Environment& sky = *Environment::Current();
    const auto searchlight = FindObject("Movers/Searchlight");
    const Vec3 facing = searchlight->Forward();
    const float before = sky.SkyRotation;
    Wait(2);
    // Two seconds at 0.35 a second make 0.7, and anything from 0.65 to 0.75 passes.
    EXPECT_NEAR(sky.SkyRotation - before, 2 * 0.35f, 0.05f);
    // Two seconds make a quarter turn, whose dot product is near 0; the limit of 0.5 is reached at
    // 60 degrees.
    EXPECT_LT(Dot(facing, searchlight->Forward()), 0.5f);  // it turns 45 degrees a second
}

TEST_F(WorldComponents, TheWaterClosesInOnACameraBelowItsSurface) {
    Start();
    Hero().Host().SetPosition(places::kDeepWater.Position);
    Wait(1);
    const UnderwaterEffect& effect = The<UnderwaterEffect>();
    // A copy from above the water, against which both the dive and the return are measured.
    const Fog clear = Environment::Current()->Fog;
    // Below the surface, as the camera is when it looks up at a swimmer.
    Object& camera = CameraManager::Instance()->RigCamera->Host();
    // WaitUntil calls this before each frame, so the camera is put below the surface again even if
    // its rig moved it in the frame just run.
    const auto dive = [&] {
        camera.SetPosition(places::kDeepWater.Position + Vec3{0, -1, -3});
        return Environment::Current()->Fog.Color == effect.FogColor;
    };
    EXPECT_TRUE(WaitUntil(dive, 1));
    EXPECT_LT(Environment::Current()->Fog.End, clear.End);
    Screenshot("underwater");

    // Only the hero is moved back; the fog clears once the camera has followed.
    Hero().Host().SetPosition(places::kStart.Position);
    Wait(1);
    EXPECT_EQ(Environment::Current()->Fog.Color, clear.Color);
}

TEST_F(WorldComponents, TheStageLightFollowsTheCirclingSpot) {
    Start();
    Hero().Host().SetPose(places::kClubApproach.Position, places::kClubApproach.Rotation());
    Wait(0.5f);
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([] { return !!engine::TryFindObject("Club/UpperArm"); }, 6));
    KeyUp(Key::W);
    Wait(2);
    const RealFixedJoint& arm = The<RealFixedJoint>();
    // Three looks, 0.7 seconds apart, catch an arm that points the right way only by chance. Both
    // directions are normalized, so 0.8 is a cosine: the arm may lag by about 37 degrees.
    for (int look = 0; look < 3; ++look) {
        Wait(0.7f);
        const Vec3 reach = arm.Hand->Position() - arm.Host().Position();
        const Vec3 toSpot = arm.Target->Position() - arm.Host().Position();
        EXPECT_GT(Dot(reach.Normalized(), toSpot.Normalized()), 0.8f) << look;
    }
    Screenshot("club-arm");
}

}  // namespace
}  // namespace test
