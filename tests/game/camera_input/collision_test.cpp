/*
 * Puts walls between the target and a camera that wants to stand 5 units behind it, and checks
 * where the camera ends up. A plain wall must push it forward, while walls marked by tag, trigger,
 * component or transparency must leave it at 5. The tests measure the horizontal distance after
 * the camera has had time to settle, and for see-through walls the opacity of the shared material.
 */
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera_input/collision/collision_markers.h"
#include "game/camera_input/collision/transparency_manager.h"
#include "tests/game/camera_input/camera_rig.h"

namespace game {
namespace {

class CameraObstacles : public CameraRig {
protected:
    // Longer than the distance of any wall used here, so that each of them stands in the camera's
    // way.
    CameraObstacles() { Tuning().SetFloat("Default", "Distance", 5); }

    /// A wall across the view whose face is that far behind the target.
    static Object& Wall(float behind) {
        Object& wall = Object::Create("Wall");
        // The wall is 0.2 thick, so its centre lies 0.1 behind the face: for 2.2 the centre is at
        // -2.3 and the wall reaches from -2.2 to -2.4.
        wall.SetPosition({-behind - 0.1f, 0, 0});
        wall.Add<engine::BoxCollider>().SetSize({0.2f, 20, 20});
        return wall;
    }
};

TEST_F(CameraObstacles, EachAlgorithmKeepsTheCameraInFrontOfAWall) {
    Wall(2.2f);
    for (const char* algorithm : {"Simple", "Spherical", "Volumetric"}) {
        // This is the collision configuration on the rig itself, not that of the mode, which
        // Tuning() would give.
        rig_->Get<camera::Config>().SetSelection("Default", "CollisionAlgorithm", algorithm);
        RunSeconds(3);
        EXPECT_NEAR(Reach(), 1.5f, 0.35f) << algorithm;
        EXPECT_FLOAT_EQ(manager_->RigCamera->NearClipPlane(), 0.07f);
    }
    // With collision off, the camera goes through the wall to its full distance and the near plane
    // returns from 0.07 to 0.01.
    CameraCollision::Instance()->Enable(false);
    RunSeconds(1);
    EXPECT_NEAR(Reach(), 5, 0.01f);
    EXPECT_FLOAT_EQ(manager_->RigCamera->NearClipPlane(), 0.01f);
}

// Three walls are let through for different reasons: a tag, a trigger collider and a marker that
// lists the current mode.
TEST_F(CameraObstacles, MarkedObjectsAreNoObstacles) {
    Wall(1).SetTag("Player");
    Wall(2).Get<engine::Collider>().SetTrigger(true);
    auto& marker = Wall(3).Add<IgnoreCollision>();
    marker.NeededCameraMods = {Modes::Type::ThirdPerson};
    Settle();
    EXPECT_NEAR(Reach(), 5, 0.01f);

    // The marker no longer covers the third-person mode, so the wall at 3 counts and holds the
    // camera at 2.5. The walls at 1 and 2 are still ignored, or it would stand nearer.
    marker.NeededCameraMods = {Modes::Type::Dead};
    RunSeconds(3);
    EXPECT_NEAR(Reach(), 2.5f, 0.01f);
}

TEST_F(CameraObstacles, SeeThroughObjectsFadeAndReturnToTheirOwnOpacity) {
    auto& glass = Asset::Create<engine::Material>();
    glass.SetMainColor(Color::Blue().WithAlpha(0.9f));
    const auto addPane = [&](float behind) -> Object& {
        Object& pane = Wall(behind);
        pane.Add<TransparentCollision>();
        pane.Add<engine::MeshRenderer>().Material = glass;
        return pane;
    };
    Object& first = addPane(2);
    Settle();
    EXPECT_NEAR(Reach(), 5, 0.01f);
    EXPECT_NEAR(glass.MainColor().a, 0.5f, 0.01f);

    // The second pane shares the material, which is already faded to 0.5. That must not be taken
    // for its own opacity, or 0.5 and not 0.9 would come back when both panes are gone.
    Object& second = addPane(3);
    RunSeconds(0.2f);
    first.SetActive(false);
    second.SetActive(false);
    RunSeconds(1.5f);
    EXPECT_EQ(glass.MainColor(), Color::Blue().WithAlpha(0.9f));

    // Starts another fade and removes the manager in the middle of it. The opacity must be back at
    // exactly 0.9 at once, with no frame left to ease it.
    first.SetActive(true);
    RunSeconds(0.5f);
    TransparencyManager::Instance()->DestroyNow();
    EXPECT_EQ(glass.MainColor().a, 0.9f);
}

}  // namespace
}  // namespace game
