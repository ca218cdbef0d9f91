// Runs the authoring tools over a copy of the sample's content, as a designer would.
#include <filesystem>

#include <sys/wait.h>

#include "engine/base/files.h"
#include "tests/support/playthrough.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kGame = "Scenes/Game.scene.json";
constexpr std::string_view kChainMap = "Traffic/RoadChain.asset.json";
constexpr std::string_view kChain = "World/TrafficManager/RoadChain";
constexpr std::string_view kRoadTools = "World/TrafficManager/RoadTools";

class Tools : public testing::Test {
protected:
    Tools() { fs::copy(test::BuildFolder() + "/content", content_.Path(), fs::copy_options::recursive); }

    /// Runs the tool on the game scene, or another file, and gives its exit code.
    int Run(const std::string& arguments, std::string_view file = kGame) {
        const int status = std::system(fmt::format("cd '{}' && '{}/uptown-tool' {} {} >out 2>&1", content_.Path(),
                                                   test::BuildFolder(), file, arguments)
                                           .c_str());
        out_ = *ReadFile(content_ / "out");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string File(std::string_view name) const { return *ReadFile(content_ / std::string(name)); }

    test::TempFolder content_;
    std::string out_;
};

TEST_F(Tools, RoadMapToolsLinkFixCureAndWriteTheMapAndUndoThePlacedNodes) {
    ASSERT_EQ(Run(fmt::format("--on {} CreatNodeLink --call GetLinks SaveValueNode GetIndexPoint", kChain)), 0) << out_;
    const std::string chain = File(kChainMap);
    EXPECT_THAT(chain, HasSubstr(R"("SpeedLimit": 60.0)"));

    // The links that the chain wrote reach the bake once fixed and cured.
    ASSERT_EQ(
        Run(fmt::format("--on World/TrafficManager TrafficManager --call ProblemFixer --on {} RoadMapPreprocessor "
                        "--call CureNodes CreateDataRoadMap",
                        kChain)),
        0)
        << out_;
    // The last node's way back to the first is a block long, and is cut once.
    EXPECT_THAT(out_, HasSubstr("6 road points"));
    EXPECT_NE(File(kChainMap), chain);

    const std::string before = File(kGame);
    ASSERT_EQ(Run(fmt::format("--on {} TrafficPointClick --call CtrlZ", kRoadTools)), 0) << out_;
    const std::string after = File(kGame);
    EXPECT_LT(after.size(), before.size());
    EXPECT_THAT(Run(fmt::format("--on {} TrafficPointClick --call ClearLastLinks", kRoadTools)), 0);

    // What was saved reads back the same.
    ASSERT_EQ(Run(fmt::format("--on {} TrafficNodeClick --call ClearSources", kRoadTools)), 0) << out_;
    EXPECT_THAT(out_, HasSubstr("nothing changed"));
}

TEST_F(Tools, SceneToolsStripMoveAndDrawObjectsOfTheGameScene) {
    const std::string node = fmt::format("'{}/Node (4)'", kChain);
    ASSERT_EQ(Run(fmt::format("--on {} Remove --call RemoveComponet --on {} TransformTweaker --set "
                              "TargetTransform={}/VehicleNodes --set ChangeableTransform={} --set copyPosition=true "
                              "--call Tweak",
                              node, kRoadTools, kRoadTools, kChain)),
              0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("Cleared components from object successfully: Node (4)"));
    EXPECT_THAT(out_, Not(HasSubstr("Not set target transform")));
    // The stripped node is no longer one of the chain's.
    EXPECT_EQ(Run(fmt::format("--on {} CreatNodeLink --call GetLinks SaveValueNode", kChain)), 1);
    EXPECT_THAT(out_, HasSubstr("5 points need as many nodes, not 4"));

    ASSERT_EQ(Run("--on City/Blocks/BlockA1/Terrain DrawAllBoxColliders --set m_Draw=true --call DrawGizmos"), 0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("1 gizmo shapes"));
    EXPECT_THAT(out_, HasSubstr("cube at ("));
    EXPECT_THAT(out_, HasSubstr("nothing changed"));
}

TEST_F(Tools, TheItemToolBuildsTheCatalogueInBothModesStablyAndTheRegistryHoldsIt) {
    constexpr std::string_view kCatalogue = "Tools/ItemCatalogue.template.json";
    const std::string build =
        "--on ItemCatalogue Tool_Update --set createNewObject={} --call LoadFolderModel LoadData_GameItem "
        "Process_GameItem{} --on ItemCatalogue ItemsManager --call AssembleGameitems";
    ASSERT_EQ(Run(fmt::format(fmt::runtime(build), true, ""), kCatalogue), 0) << out_;
    EXPECT_THAT(out_, HasSubstr("Pistol\nRevolver\nRifle\nTaxi\n"));
    ASSERT_EQ(Run(fmt::format(fmt::runtime(build), false, " LoadSpite SetAvatarGameItem ReadDataJSON"), kCatalogue), 0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("item weapon name : Revolver"));
    const std::string built = File(kCatalogue);
    EXPECT_THAT(built, HasSubstr(R"("PreviewModel": "PreviewModel/Rifles/Rifle Long")"));
    EXPECT_THAT(built, HasSubstr(R"("ItemIcon": "Avatar/Taxi")"));

    // A second run of each mode makes and changes nothing; the icons are listed once, and kept.
    ASSERT_EQ(Run(fmt::format(fmt::runtime(build), true, ""), kCatalogue), 0) << out_;
    ASSERT_EQ(Run(fmt::format(fmt::runtime(build), false, " SetAvatarGameItem"), kCatalogue), 0) << out_;
    EXPECT_TRUE(File(kCatalogue) == built);

    ASSERT_EQ(Run("--on ItemCatalogue ItemsManager --call AssembleGameitems --on ItemCatalogue TestItemSystem --call "
                  "ShowAllItems",
                  kCatalogue),
              0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("AssembleGameitems\nTestItemSystem.ShowAllItems\n4\nname Pistol ID"));
}

TEST_F(Tools, AFailedStepLeavesTheFilesByteForByteAsTheyWere) {
    ASSERT_EQ(Run(fmt::format("--on {} CreatNodeLink --call GetLinks", kChain)), 0) << out_;
    const std::string scene = File(kGame);
    const std::string map = File(kChainMap);
    // A second run doubles the list, whose last node then is not the chain's last.
    EXPECT_EQ(Run(fmt::format("--on {} CreatNodeLink --call SaveValueNode GetIndexPoint GetLinks", kChain)), 1);
    EXPECT_THAT(out_, HasSubstr("error: the chain of nodes must end in Node (9)"));
    EXPECT_EQ(File(kGame), scene);
    EXPECT_EQ(File(kChainMap), map);
}

}  // namespace
