#include "engine/physics/colliders.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class SightTest : public test::EngineTest {
protected:
    /// On an object that is off, so that it needs none of the scene that its hooks would ask for.
    template <class T>
    static T& MakeIdle(Vec3 position, float heading = 0) {
        Object& object = Object::Create();
        object.SetActive(false);
        object.SetPose(position, Quat::Euler(0, heading, 0));
        return object.Add<T>();
    }
};

TEST_F(SightTest, TheLineRunsBetweenAimPointsAndNoFurtherThanAsked) {
    auto& players = MakeIdle<PlayerManager>({});
    players.PlayerSignlineMask = LayerMask::All();
    players.Player = MakeIdle<Player>({});
    auto& target = MakeIdle<HitEntity>({0, 0, 20}, 90);
    auto& wall = Make<engine::BoxCollider>();
    wall.Host().SetPosition({0, 0, 10});
    wall.SetSize({4, 4, 1});

    EXPECT_FALSE(players.OnPlayerSignline(target));
    EXPECT_TRUE(players.OnPlayerSignline(target, 8));

    // The target faces east, so this leans it out from behind the wall. Turned twice it would lean along the line.
    target.NpcShootVectorOffset = {0, 0, 6};
    EXPECT_TRUE(players.OnPlayerSignline(target));
}

TEST_F(SightTest, AnObjectIsSeenFromThePlayersEyesSoALowEdgeUnderfootHidesNothingBeyond) {
    auto& players = MakeIdle<PlayerManager>({});
    players.PlayerSignlineMask = LayerMask::All();
    players.Player = MakeIdle<Player>({});
    players.Player->NpcShootVectorOffset = {0, 1.2f, 0};
    const auto block = [this](Vec3 centre, Vec3 size) {
        auto& box = Make<engine::BoxCollider>();
        box.Host().SetPosition(centre);
        box.SetSize(size);
    };
    Object& below = Object::Create();
    below.SetPosition({0, -2, 10});

    block({0, -0.35f, 2}, {4, 1.3f, 1});  // a kerb up to 0.3, which a line from the soles would pass through
    EXPECT_TRUE(players.OnPlayerSignline(below));
    block({0, 0, 6}, {4, 4, 1});
    EXPECT_FALSE(players.OnPlayerSignline(below));
}

}  // namespace
}  // namespace game
