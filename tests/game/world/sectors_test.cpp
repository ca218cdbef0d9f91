/*
 * Tests the sector grid around the camera and the stash that switches objects along with their
 * sectors. The fixture logs the sectors that the grid reports as switched on or off, and the tests
 * move the camera frame by frame and compare those logs. The logs are not cleared between steps,
 * so they hold all that was reported since the fixture was set up.
 */
#include "engine/render/camera.h"
#include "game/world/respawn/object_respawner.h"
#include "game/world/sectors/sector_manager.h"
#include "game/world/sectors/stash_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class SectorsTest : public test::EngineTest {
protected:
    /// The viewer starts in sector 54.
    SectorsTest() {
        // The camera is placed before the grid is made, so the grid starts out around sector 54:
        // column 4 from x = -50, row 5 from z = 50, each sector being 100 wide and the corner
        // lying at -500.
        viewer_.SetPosition({-50, 0, 50});
        grid_ = Make<SectorManager>();
        const auto record = [](std::vector<int>& log) {
            return [&log](const std::vector<int>& sectors) { log.insert(log.end(), sectors.begin(), sectors.end()); };
        };
        grid_->AddOnActivateListener({grid_.Get(), record(activated_)});
        grid_->AddOnDeactivateListener({grid_.Get(), record(deactivated_)});
    }

    void Travel(Vec3 velocity, float seconds) {
        for (float passed = 0; passed < seconds; passed += engine::Runtime::kFrameSeconds) {
            viewer_.Move(velocity * engine::Runtime::kFrameSeconds);
            RunFrames();
        }
    }

    Object& viewer_ = Make<engine::Camera>().Host();
    Ref<SectorManager> grid_;
    std::vector<int> activated_;
    std::vector<int> deactivated_;
};

TEST_F(SectorsTest, NumbersTheGridRowByRow) {
    // A sector's number is its row times ten plus its column. The far edge at 500 is already
    // outside and gives -1, yet logs no error; 501 does.
    const std::pair<Vec3, int> cases[] = {
        {{-500, 0, -500}, 0}, {{-401, 0, -499}, 0}, {{}, 55}, {{499, 7, 499}, 99}, {{500, 0, 0}, -1}};
    for (const auto& [position, sector] : cases) EXPECT_EQ(grid_->GetSector(position), sector);
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(grid_->GetSector({501, 0, 0}), -1);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Out of sector net for Position: ")));

    EXPECT_THAT(grid_->GetAroundSectors(0), ElementsAre(10, 1, 11, 0));
    EXPECT_THAT(grid_->GetAroundSectors(5), SizeIs(6));
    EXPECT_THAT(grid_->GetAroundSectors(100), IsEmpty());
    // The viewer's own sector is in this list twice, so its size is ten for nine sectors.
    EXPECT_THAT(grid_->GetAllActiveSectors(), ElementsAre(43, 53, 63, 44, 64, 45, 55, 65, 54, 54));
}

TEST_F(SectorsTest, WalkingOverAnEdgeSwapsOneRow) {
    // Sixty metres take the viewer from x = -50 to 10, into sector 55.
    Travel({5, 0, 0}, 12);
    EXPECT_THAT(activated_, UnorderedElementsAre(46, 56, 66));
    EXPECT_THAT(deactivated_, UnorderedElementsAre(43, 53, 63));
}

TEST_F(SectorsTest, SpeedAddsTheSectorsAhead) {
    Travel({20, 0, 4}, 4);
    // At x = 30 the viewer is in sector 55, whose neighbours end at column 6; column 7 is there
    // because of the speed.
    EXPECT_THAT(activated_, UnorderedElementsAre(46, 56, 66, 47, 57, 67));
    EXPECT_EQ(grid_->DynamicSectorSize(), 200);
}

TEST_F(SectorsTest, ThePlayersDeathSwitchesEverythingOffAndOnAgain) {
    grid_->PlayerDieEvent();
    RunSeconds(0.5f);
    EXPECT_THAT(deactivated_, SizeIs(9));
    EXPECT_THAT(activated_, IsEmpty());
    RunSeconds(2);
    EXPECT_THAT(activated_, SizeIs(9));
}

TEST_F(SectorsTest, TheStashListsObjectsOnceAndSwitchesThemWithTheirSectors) {
    Object& city = Object::Create("City");
    const auto place = [&](float x) -> Object& {
        return city.CreateChild("Prop", {x, 0, 50}).Add<CityObject>().Host();
    };
    Object& behind = place(-150);
    behind.Add<ObjectRespawner>();  // found a second time, as a respawn point
    Object& ahead = place(150);
    Object& doomed = place(150);
    Object& byHand = city.CreateChild("ByHand", {450, 0, 0});

    auto& stash = Make<StashManager>();
    stash.RootCity = city;
    stash.ObjectsToManage = {nullptr, byHand};
    stash.UpdateObjects();
    stash.UpdateObjects();
    // The hand-listed object and the three props remain: the null entry is gone, and neither the
    // second update nor the respawn point adds a duplicate.
    EXPECT_THAT(stash.ObjectsToManage, SizeIs(4));

    RunFrames();
    EXPECT_TRUE(behind.IsActive());
    EXPECT_FALSE(ahead.IsActive() || byHand.IsActive());
    // A destroyed object stays behind in the stash's care, and the switching below has to cope
    // with it.
    doomed.Destroy();
    Travel({5, 0, 0}, 12);
    EXPECT_FALSE(behind.IsActive());
    EXPECT_TRUE(ahead.IsActive());
}

}  // namespace
}  // namespace game
