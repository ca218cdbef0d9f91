/*
 * Checks how a camera maps between world and screen, what its frustum holds and how the main
 * camera is chosen, from a fixed pose on an 800 by 400 screen.
 */
#include "engine/render/camera.h"

#include "engine/scene/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class CameraTest : public test::EngineTest {
protected:
    CameraTest() {
        Screen::SetSize(800, 400);
        // Turned to look along +x, so its right is -z.
        camera_.Host().SetPose({10, 5, 0}, Quat::Euler(0, 90, 0));
        camera_.FieldOfView = 90;
    }

    Camera& camera_ = Make<Camera>();
};

TEST_F(CameraTest, ProjectsToPixelsWithDepthNegativeBehind) {
    // At depth 10 the half view is 10 high and 20 wide: 10 to the right gives 400 + 200, and 5 up
    // gives 200 + 100.
    EXPECT_LT(Distance(camera_.WorldToScreen({20, 10, -10}), {600, 300, 10}), 0.01f);
    EXPECT_LT(camera_.WorldToViewport({0, 5, 0}).z, 0);
    EXPECT_TRUE(IsFinite(camera_.WorldToScreen(camera_.Host().Position())));
}

TEST_F(CameraTest, AScreenRayPassesThroughThePointSeenThere) {
    const Vec3 point{30, 7, 3};
    for (const bool orthographic : {false, true}) {
        camera_.Orthographic = orthographic;
        const Ray ray = camera_.ScreenRay(camera_.WorldToScreen(point).XY());
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.Origin, point)), point), 0.001f);
    }
}

TEST_F(CameraTest, TheFrustumHoldsOnlyWhatIsInView) {
    camera_.FarClip = 100;
    const auto sees = [&](Vec3 centre) { return camera_.Frustum().Touches({centre, Vec3::One()}); };
    // At depth 10 the view reaches 20 sideways: a box centred at 21 still reaches in, one at 25
    // does not.
    EXPECT_TRUE(sees({20, 5, 21}));
    for (const Vec3 hidden : {Vec3{5, 5, 0}, {20, 5, 25}, {20, 20, 0}, {115, 5, 0}}) EXPECT_FALSE(sees(hidden));
}

TEST_F(CameraTest, TheTaggedCameraIsTheMainOne) {
    Camera& tagged = Make<Camera>();
    tagged.Host().SetTag(std::string(Camera::kMainTag));
    EXPECT_EQ(Camera::Main().Get(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main().Get(), &camera_);
}

}  // namespace
}  // namespace engine
