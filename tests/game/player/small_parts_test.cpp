/*
 * Covers small helpers of the player's movement and actions: telling obstacles apart by height,
 * moving and turning objects over time, running actions by trigger type, and putting a player out
 * of a building. Each test places simple boxes or components and checks the outcome. The tweens
 * and the building need simulated time, while the obstacle search and the triggers answer at once.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/scene/layers.h"
#include "game/player/actions/player_action_controller.h"
#include "game/player/body/dont_go_trow_building.h"
#include "game/player/movement/obstacle_helper.h"
#include "game/player/movement/tweener.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class SmallPartsTest : public test::EngineTest {
protected:
    static engine::BoxCollider& MakeBox(Vec3 centre, Vec3 size) {
        auto& box = Make<engine::BoxCollider>();
        box.Host().SetPosition(centre);
        box.SetSize(size);
        return box;
    }
};

TEST_F(SmallPartsTest, AnObstacleGoesByItsHeightAndNeedsRoomOnTop) {
    // Stands a wall on y = 0 with its near face at z = 1, searches from the origin and returns the
    // type found. The wall is destroyed at once, so that the next probe meets only its own.
    const auto probe = [](float height) {
        const Ref<Object> wall = MakeBox({0, height / 2, 1.5f}, {4, height, 1}).Host();
        const Obstacle found = ObstacleHelper::FindObstacle({}, Vec3::Forward(), 2, 3, LayerMask::All());
        wall->DestroyNow();
        return found.Type;
    };
    // The type rises with the height. A wall of 0.3 is too low to count, and one of 9 is too high.
    EXPECT_EQ(probe(0.3f), ObstacleType::None);
    EXPECT_EQ(probe(0.8f), ObstacleType::ObstacleLow);
    EXPECT_EQ(probe(1.2f), ObstacleType::ObstacleMedium);
    EXPECT_EQ(probe(2.5f), ObstacleType::ObstacleHigh);
    EXPECT_EQ(probe(9), ObstacleType::None);

    // This ceiling starts at y = 4 and leaves 1.5 metres above a wall of 2.5. The wall that was
    // ObstacleHigh a moment ago now counts as none.
    MakeBox({0, 4.5f, 1.5f}, {4, 1, 4});
    EXPECT_EQ(probe(2.5f), ObstacleType::None);
}

TEST_F(SmallPartsTest, ATweenLandsExactlyAndItsCallbackMayStartTheNext) {
    Object& object = Object::Create();
    int finished = 0;
    // The callback runs when the move has landed, so x is exactly 3 and not merely close. It
    // starts another tween while the first is just ending, which the tweener must allow.
    Tweener::Instance()->MoveTo(object, {3, 0, 0}, 0.3f, {&object, [&] {
                                                              EXPECT_EQ(object.Position().x, 3);
                                                              ++finished;
                                                              Tweener::Instance()->RotateTo(
                                                                  object, Quat::Euler(0, 90, 0), 0.1f);
                                                          }});
    RunSeconds(0.15f);
    // Half of the 0.3 seconds gives half of the 3 metres. The tolerance allows for whole frames.
    EXPECT_NEAR(object.Position().x, 1.5f, 0.25f);
    // The 0.65 seconds in all cover the 0.3 of the move and the 0.1 of the turn. A quarter turn
    // about the vertical axis makes forward point right.
    RunSeconds(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(object.Forward(), Vec3::Right());
}

// Adds its object's name to a shared string, so the string shows which actions ran and in what
// order. Notes must be set before the action is run.
struct NotingAction : BasePlayerAction {
    std::string* Notes = nullptr;
    void Act(Ref<Component>) override { *Notes += Host().Name(); }
};

TEST_F(SmallPartsTest, TriggersOfOneTypeJoinTheFirstAndAllRunInOrder) {
    std::string notes;
    const auto action = [&](const char* name) {
        NotingAction& made = Make<NotingAction>(name);
        made.Notes = &notes;
        return Ref<BasePlayerAction>(made);
    };
    using enum PlayerActionTriggerTypes;
    auto& controller = Make<PlayerActionController>();
    // Two triggers share a type, with another type between them. Init joins the later one to the
    // first, which then holds both actions, "a" before "b".
    controller.triggers = {
        {OnVehicleExitEnd, {action("a")}}, {Default, {action("x")}}, {OnVehicleExitEnd, {action("b")}}};
    controller.Init(nullptr);

    // No trigger has this type, so the call runs nothing and adds no note.
    controller.PullActionTrigger(OnVehicleEnterEnd, nullptr);
    controller.PullActionTrigger(OnVehicleExitEnd, nullptr);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(controller.triggers[0].actions.size(), 2) << "the later trigger's action joins the first one's";
}

TEST_F(SmallPartsTest, APlayerInsideABuildingIsPutOnTheStreet) {
    engine::Layers::SetNames({"Default", "Terrain"});
    // The street is a wide slab on the Terrain layer with its top at y = 0.
    MakeBox({0, -0.5f, 0}, {2000, 1, 2000}).Host().SetLayer(1);
    // The building is a trigger that reaches 10 metres from the centre along x and z. The player
    // starts in the middle of it.
    engine::BoxCollider& inside = MakeBox({0, 4, 0}, {20, 8, 20});
    inside.SetTrigger(true);
    inside.Host().Add<DontGoTrowBuilding>();
    Object& player = MakeBox({0, 1, 0}, Vec3::One()).Host();
    player.SetTag("Player");
    player.Add<engine::Body>();

    RunSeconds(1);
    // Being outside takes 10 metres or more along just one of the two axes. The height of 0.5 is
    // half the player's one metre box, so it stands on the street and not on a roof.
    EXPECT_GE(std::max(std::abs(player.Position().x), std::abs(player.Position().z)), 10);
    EXPECT_NEAR(player.Position().y, 0.5f, 0.1f);
}

}  // namespace
}  // namespace game
