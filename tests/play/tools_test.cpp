// Runs the authoring tools over a copy of the sample's content, as a designer would.
#include <array>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "game/tools/cheats/spawner.h"
#include "game/tools/items/capture_car_frame.h"
#include "game/traffic/lights/traffic_light.h"
#include "sample/tools/stress_scene.h"
#include "tests/support/playthrough.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using nlohmann::json;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// File names are relative to the copied content folder, which is where each run of the tool takes
// place.
constexpr std::string_view kGame = "Scenes/Game.scene.json";
constexpr std::string_view kChainMap = "Traffic/RoadChain.asset.json";
constexpr std::string_view kChain = "World/TrafficManager/RoadChain";
constexpr std::string_view kRoadTools = "World/TrafficManager/RoadTools";
constexpr std::string_view kCatalogue = "Tools/ItemCatalogue.template.json";
// The calls run in the order written, within one run. Both the tool tests and the play test below
// use this string, so the lights that are played are made the same way as those that are measured.
constexpr std::string_view kGenerate =
    "--on World/TrafficManager/SignalTools TrafficLightsGenerator --call GenerateTrafficLightsPacks "
    "GenerateTrafficLightsOnWorkpiece ClearTrafficLightsLinks";

// A null or any other value that is not text gives the fallback, which is how an empty sprite
// reads as "" and does not throw.
std::string TextOr(const json& value, std::string_view none = "") {
    return value.is_string() ? value.get<std::string>() : std::string(none);
}

/// The member of a list that has that value under the key; throws when there is none.
const json& Member(const json& object, std::string_view list, std::string_view key, std::string_view value) {
    // The first match wins. The result refers into the object handed in, so that object must
    // outlive it, and a member without the key at all makes at() throw.
    for (const json& member : object.at(list)) {
        if (member.at(key) == value) return member;
    }
    throw std::out_of_range(fmt::format("{} has no {} {}", TextOr(object.value("Name", json())), list, value));
}

const json& ChildNamed(const json& object, std::string_view name) {
    return Member(object, "$children", "Name", name);
}

/// The descendant down a path of child names, such as "World/TrafficManager/RoadTools".
const json& ChildAt(const json& object, std::string_view path) {
    // Each call takes off one name: "World/TrafficManager/RoadTools" finds World, then looks in it
    // for "TrafficManager/RoadTools". The last name has no slash, and the child it finds is the
    // answer.
    const size_t slash = path.find('/');
    const json& child = ChildNamed(object, path.substr(0, slash));
    return slash == std::string_view::npos ? child : ChildAt(child, path.substr(slash + 1));
}

const json& ComponentOf(const json& object, std::string_view type) {
    return Member(object, "$components", "$type", type);
}

/// The shop entries of a saved catalogue, as "<folder>/<entry>", with the item each stands for where that is
/// another; their icons and sale badges; and the ids of the items.
struct Catalogue {
    // These three gain one value for each shop entry, in the same pass, so the same index in each
    // speaks of the same entry. ItemIds follows the order of the object tree and does not line up
    // with them.
    std::vector<std::string> Entries, Icons, SaleBadges;
    std::vector<int> ItemIds;
};

// Works in two passes over the parsed tree: the first notes the name behind each item's key, the
// second reads the shop. The order matters because a shop entry refers to its item by key alone.
Catalogue ReadCatalogue(const std::string& text) {
    const json root = json::parse(text);
    std::map<int, std::string> itemNames;
    Catalogue catalogue;
    // It is held in a std::function because a lambda cannot call itself by a name declared with
    // auto.
    const std::function<void(const json&)> visit = [&](const json& object) {
        for (const json& component : object.value("$components", json::array())) {
            // Having an ID is what marks a component as an item here; its type is not looked at.
            if (component.contains("ID")) {
                itemNames[component.at("$key")] = object.at("Name");
                catalogue.ItemIds.push_back(component.at("ID"));
            }
        }
        if (object.contains("$children")) {
            for (const json& child : object.at("$children")) visit(child);
        }
    };
    visit(root);
    for (const json& folder : ChildNamed(root, "Shop").at("$children")) {
        // The entries lie two levels below the folder, under the first child of its first child.
        const json& content = folder.at("$children").at(0).at("$children").at(0);
        // A folder with no entries has no "$children" at its content, so it is passed over and
        // adds nothing to the lists.
        if (!content.contains("$children")) continue;
        for (const json& entry : content.at("$children")) {
            const json& item = ComponentOf(entry, "game.ShopItem").at("GameItem");
            // An unset item is null in the file and reads as "nothing". A key that belongs to no
            // known item gives an empty name, since the map's operator[] adds one.
            const std::string itemName = item.is_number() ? itemNames[item] : "nothing";
            const std::string name = entry["Name"];
            // The item is named only where it differs: the entry Revolver standing for Pistol
            // would read "Pistols/Revolver for Pistol", which no longer matches the expected list.
            catalogue.Entries.push_back(
                fmt::format("{}/{}{}", TextOr(folder["Name"]), name, itemName == name ? "" : " for " + itemName));
            const json& icon = ChildNamed(entry, "Icon");
            const std::string sprite = TextOr(ComponentOf(icon, "engine.Image").at("Sprite"));
            const json& look = ComponentOf(icon, "game.ActivableImageComponent").at("activableImage");
            const std::string shown = TextOr(look["transitor"]["defaultSprite"]);
            // The image and the default sprite of its transition should agree. When they do not,
            // both appear in the text, as in "Avatar/Taxi but shows Avatar/Rifle", so the
            // comparison fails and says why.
            catalogue.Icons.push_back(sprite == shown ? sprite : sprite + " but shows " + shown);
            catalogue.SaleBadges.push_back(TextOr(ComponentOf(ChildNamed(entry, "Sale"), "engine.Image").at("Sprite")));
        }
    }
    return catalogue;
}

/// A copy of the sample's content that the tool program runs on.
class ToolContent {
public:
    // The tools save over the files they work on, so they are given a copy in a temporary folder
    // and the built content stays as it was.
    ToolContent() { fs::copy(test::BuildFolder() + "/content", folder_.Path(), fs::copy_options::recursive); }

    /// Runs the tool on the game scene, or another file, and gives its exit code.
    int RunTool(const std::string& arguments, std::string_view file = kGame) {
        // The folder and the program are quoted for the shell, but the arguments go in as they
        // are, so a caller must quote any name with spaces or brackets. Both output streams end up
        // in the file "out" inside the copied folder.
        const int status = std::system(fmt::format("cd '{}' && '{}/uptown-tool' {} {} >out 2>&1", folder_.Path(),
                                                   test::BuildFolder(), file, arguments)
                                           .c_str());
        // Each run replaces the text of the one before, so checks on out_ must come before the
        // next call.
        out_ = *ReadFile(folder_ / "out");
        // The status from std::system has to be unpacked first. A run that did not exit by itself
        // gives -1, which matches neither the 0 nor the 1 that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The result of the read is used unchecked, so the file has to exist.
    std::string File(std::string_view name) const { return *ReadFile(folder_ / std::string(name)); }
    const std::string& Folder() const { return folder_.Path(); }

protected:
    test::TempFolder folder_;
    std::string out_;
};

// GoogleTest makes a new fixture object for each test, so every test begins with a fresh copy of
// the content and sees no other test's changes.
class Tools : public testing::Test, public ToolContent {};

TEST_F(Tools, RoadMapToolsLinkFixCureAndWriteTheMapAndUndoThePlacedNodes) {
    ASSERT_EQ(RunTool(fmt::format("--on {} CreatNodeLink --call GetLinks SaveValueNode GetIndexPoint", kChain)), 0)
        << out_;
    // Kept as the first run wrote it, to show below that the bake of the second run rewrote the
    // same file.
    const std::string chain = File(kChainMap);
    EXPECT_THAT(chain, HasSubstr(R"("SpeedLimit": 60.0)"));

    // The links that the chain wrote reach the bake once fixed and cured.
    ASSERT_EQ(
        RunTool(fmt::format("--on World/TrafficManager TrafficManager --call ProblemFixer --on {} RoadMapPreprocessor "
                            "--call CureNodes CreateDataRoadMap",
                            kChain)),
        0)
        << out_;
    // The last node's way back to the first is a block long, and is cut once.
    EXPECT_THAT(out_, HasSubstr("6 road points"));
    EXPECT_NE(File(kChainMap), chain);

    const std::string before = File(kGame);
    ASSERT_EQ(RunTool(fmt::format("--on {} TrafficPointClick --call CtrlZ", kRoadTools)), 0) << out_;
    const std::string after = File(kGame);
    // Undoing takes placed nodes out of the scene, so the saved file must be shorter than before.
    EXPECT_LT(after.size(), before.size());
    EXPECT_THAT(RunTool(fmt::format("--on {} TrafficPointClick --call ClearLastLinks", kRoadTools)), 0);

    // What was saved reads back the same.
    ASSERT_EQ(RunTool(fmt::format("--on {} TrafficNodeClick --call ClearSources", kRoadTools)), 0) << out_;
    EXPECT_THAT(out_, HasSubstr("nothing changed"));
}

TEST_F(Tools, SceneToolsStripMoveAndDrawObjectsOfTheGameScene) {
    // The single quotes are for the shell, which would otherwise split the name at its space and
    // trip over the brackets.
    const std::string node = fmt::format("'{}/Node (4)'", kChain);
    // One run does two jobs in turn: it strips the components from a node, then moves the chain to
    // the position of another object. The checks below look for the report of the first and for
    // the absence of the second's complaint about a target.
    ASSERT_EQ(
        RunTool(fmt::format("--on {} Remove --call RemoveComponet --on {} TransformTweaker --set "
                            "TargetTransform={}/VehicleNodes --set ChangeableTransform={} --set copyPosition=true "
                            "--call Tweak",
                            node, kRoadTools, kRoadTools, kChain)),
        0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("Cleared components from object successfully: Node (4)"));
    EXPECT_THAT(out_, Not(HasSubstr("Not set target transform")));
    // The stripped node is no longer one of the chain's.
    EXPECT_EQ(RunTool(fmt::format("--on {} CreatNodeLink --call GetLinks SaveValueNode", kChain)), 1);
    // Stripping took one node out of the list but none of the points, so five points now face four
    // nodes and the run ends with an error.
    EXPECT_THAT(out_, HasSubstr("5 points need as many nodes, not 4"));

    ASSERT_EQ(RunTool("--on City/Blocks/BlockA1/Terrain DrawAllBoxColliders --set m_Draw=true --call DrawGizmos"), 0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("1 gizmo shapes"));
    EXPECT_THAT(out_, HasSubstr("cube at ("));
    // Drawing only prints its shapes: the run sets m_Draw, yet the scene file is expected to stay
    // the same.
    EXPECT_THAT(out_, HasSubstr("nothing changed"));
}

TEST_F(Tools, TheLevelOfDetailToolsFillTheFinestLevelAndGatherTheGroupsOfGrandchildren) {
    constexpr std::string_view kBlock = "City/Blocks/BlockA1";
    // The list is set with an empty first place and the renderer of the Details child in the
    // second; AddLOD_0 then has to fill the finest level from it.
    ASSERT_EQ(RunTool(fmt::format("--on {} AddLOD --set 'render=[null, \"{}/Details:MeshRenderer\"]' --call AddLOD_0",
                                  kBlock, kBlock)),
              0)
        << out_;
    const json roots = {{"$children", json::parse(File(kGame))}};
    const json& block = ChildAt(roots, kBlock);
    const json& finest = ComponentOf(block, "engine.LodGroup").at("Levels").at(0).at("Renderers");
    // Renderers are saved as the keys of their components, so the list is compared with the "$key"
    // of each. Two entries mean that the empty place did not survive as a null beside the block's
    // own renderer.
    ASSERT_EQ(finest.size(), 2);
    EXPECT_EQ(finest.at(0), ComponentOf(block, "engine.MeshRenderer").at("$key")) << "the block's own renderer first";
    EXPECT_EQ(finest.at(1), ComponentOf(ChildNamed(block, "Details"), "engine.MeshRenderer").at("$key"));

    // This object has no group to put a level into, which is an error and not a quiet success.
    EXPECT_EQ(RunTool("--on City/Blocks AddLOD --call AddLOD_0"), 1);
    EXPECT_THAT(out_, HasSubstr("City/Blocks has no level-of-detail group"));

    ASSERT_EQ(RunTool("--on City ChangeLOD --set 'listNPC=[\"City\"]' --call LoadLOD ChangeRateLOD"), 0) << out_;
    EXPECT_THAT(out_, HasSubstr("88 level-of-detail groups gathered"));
    // Gathering looks below the root of what is listed, so a car whose group is on its root yields
    // none. Finding nothing still exits with 0.
    ASSERT_EQ(RunTool("--on City ChangeLOD --set 'listNPC=[\"Templates/Vehicles/Sedan\"]' --call LoadLOD"), 0);
    EXPECT_THAT(out_, HasSubstr("0 level-of-detail groups gathered")) << "a car's group is on its root";
}

TEST_F(Tools, TheTemplatePlacersButtonsPlaceTakeBackAndClearCopiesAndSwitchTheHolders) {
    // The text ends inside a list of calls, so whatever a test appends, such as " SetUp Clear",
    // becomes further calls of the same run, after the holders have been reloaded.
    const std::string placer =
        fmt::format("--on {} PrefabsSetuper --set Prefab=Tools/SignalInstallation --call ReloadHolders", kRoadTools);
    // The holders, as the game scene's file has them now.
    const auto holders = [&] {
        const json roots = {{"$children", json::parse(File(kGame))}};
        // The lambda returns a copy of the list. A reference would point into roots, which is gone
        // once the lambda returns.
        return ChildAt(roots, "World/TrafficManager/RoadTools").at("$children");
    };
    const auto childCounts = [&] {
        std::vector<size_t> counts;
        // A holder without children has no such key in the file; the null value used in its place
        // has a size of 0.
        for (const json& holder : holders()) counts.push_back(holder.value("$children", json()).size());
        return counts;
    };
    const std::vector<size_t> placed = childCounts();
    // Every holder must have copies to begin with, or the clearing at the end would prove nothing.
    ASSERT_THAT(placed, Each(testing::Gt(0u)));

    // A copy taken back in the same run leaves the scene as it was.
    ASSERT_EQ(RunTool(placer + " SetUp Clear"), 0) << out_;
    EXPECT_THAT(out_, HasSubstr("nothing changed"));
    ASSERT_EQ(RunTool(placer + " SetUp"), 0) << out_;
    std::vector<size_t> more = placed;
    // One SetUp puts one more copy in each holder, so counts of 3 and 5 would become 4 and 6.
    for (size_t& count : more) ++count;
    EXPECT_EQ(childCounts(), more);

    ASSERT_EQ(RunTool(placer + " ClearAllCreated TogleEnableDisableHolders TogleEnableDisableHolders"), 0) << out_;
    EXPECT_THAT(childCounts(), Each(Eq(0u)));
    // A missing "Active" is read as true, so each holder must say outright that it is off after
    // the two switches.
    for (const json& holder : holders()) EXPECT_FALSE(holder.value("Active", true));
}

/// How each weapon slot of the game scene's weapon page changes the look of its icon.
std::vector<std::string> SlotIconTransitions(const std::string& scene) {
    const json roots = {{"$children", json::parse(scene)}};
    const json& card = ChildAt(roots, "UI/Canvas/Weapons/Card");
    std::vector<std::string> transitions;
    for (const json& slot : card.at("$children")) {
        // The card has other children besides the slots, and the start of the name tells them
        // apart.
        if (!TextOr(slot.at("Name")).starts_with("Weapon")) continue;
        const json& look = ComponentOf(ChildNamed(slot, "Icon"), "game.ActivableImageComponent");
        transitions.push_back(TextOr(look.at("activableImage").at("transitor").at("transition")));
    }
    return transitions;
}

TEST_F(Tools, TheSlotStylerTakesTheTintOffTheWeaponSlotsIcons) {
    // The tint is confirmed first, so that finding none afterwards shows the tool's work and not a
    // scene that was already plain.
    EXPECT_THAT(SlotIconTransitions(File(kGame)), Each(Eq("ColorTint")));
    ASSERT_EQ(RunTool("--on UI/Canvas/Weapons/Card GetReference --call Icon"), 0) << out_;
    const std::vector<std::string> styled = SlotIconTransitions(File(kGame));
    // Each also accepts an empty list, so the count makes sure that there were slots to look at.
    EXPECT_EQ(styled.size(), 10u);
    EXPECT_THAT(styled, Each(Eq("None")));
}

TEST_F(Tools, TheItemToolBuildsTheItemsAndTheShopInBothModesStablyAndTheRegistryHoldsThem) {
    // Making items copies the template's id, which the registry makes unique and the run saves.
    const std::string make =
        "--on ItemCatalogue Tool_Update --set createNewObject=true --set createUIObject=true --call LoadFolderModel "
        "LoadData_GameItem Process_GameItem LoadDataShopItem ProcessShopItem --on ItemCatalogue ItemsManager --call "
        "AssembleGameitems";
    // The two gaps take extra calls: one before SetAvatarGameItem, one at the very end. The words
    // put in bring their own spaces, "LoadSpite " after it and " ReadDataJSON" before it, or they
    // would run into the neighbouring names.
    const std::string fill =
        "--on ItemCatalogue Tool_Update --set createNewObject=false --set createUIObject=false --call LoadFolderModel "
        "LoadData_GameItem Process_GameItem {}SetAvatarGameItem LoadDataShopItem ProcessShopItem SetIconSale{}";
    // Items and shop entries are made in this run, and the next one fills them with icons, badges
    // and data, so the two cannot change places.
    ASSERT_EQ(RunTool(make, kCatalogue), 0) << out_;
    EXPECT_THAT(out_, HasSubstr("Pistol\nRevolver\nRifle\nTaxi\n"));
    EXPECT_THAT(out_, HasSubstr("folderObjects[i].listItemWeapon : Revolver\ncan Instance\n"));
    // The pattern is put together while the test runs, so fmt has to be told not to check it at
    // compile time.
    ASSERT_EQ(RunTool(fmt::format(fmt::runtime(fill), "LoadSpite ", " ReadDataJSON"), kCatalogue), 0) << out_;
    EXPECT_THAT(out_, HasSubstr("item weapon name : Revolver"));
    const std::string built = File(kCatalogue);
    EXPECT_THAT(built, HasSubstr(R"("PreviewModel": "PreviewModel/Rifles/Rifle Long")"));
    EXPECT_THAT(built, HasSubstr(R"("ItemIcon": "Avatar/Taxi")"));

    const Catalogue catalogue = ReadCatalogue(built);
    EXPECT_THAT(catalogue.Entries,
                ElementsAre("Pistols/Pistol", "Pistols/Revolver", "Rifles/Rifle", "VehiclesCar/Taxi"));
    // Revolver ends up with an empty icon while the other three carry their own. An icon whose
    // transition showed another sprite would read "but shows" here.
    EXPECT_THAT(catalogue.Icons, ElementsAre("Avatar/Pistol", "", "Avatar/Rifle", "Avatar/Taxi"));
    EXPECT_THAT(catalogue.SaleBadges, Each(Eq("Tools/SaleBadge")));
    // A set drops repeats, so a size of four means that at least four items have ids of their own,
    // although each was copied from one template.
    EXPECT_EQ(std::set(catalogue.ItemIds.begin(), catalogue.ItemIds.end()).size(), 4u);

    // A second run of each mode makes and changes nothing; the icons are listed once, and kept.
    ASSERT_EQ(RunTool(make, kCatalogue), 0) << out_;
    // The tool prints these words when it makes a copy, so their absence shows that the second run
    // found everything already there.
    EXPECT_THAT(out_, Not(HasSubstr("can Instance")));
    ASSERT_EQ(RunTool(fmt::format(fmt::runtime(fill), "", ""), kCatalogue), 0) << out_;
    // Compared inside EXPECT_TRUE, so a failure does not print two whole catalogues.
    EXPECT_TRUE(File(kCatalogue) == built);

    ASSERT_EQ(
        RunTool("--on ItemCatalogue ItemsManager --call AssembleGameitems --on ItemCatalogue TestItemSystem --call "
                "ShowAllItems",
                kCatalogue),
        0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("AssembleGameitems\nTestItemSystem.ShowAllItems\n4\nname Pistol ID"));
}

TEST_F(Tools, TheItemToolClearsTheShopOnlyWhenTheWholeRunSucceeds) {
    const std::string make =
        "--on ItemCatalogue Tool_Update --set createNewObject=true --set createUIObject=true --call LoadFolderModel "
        "LoadData_GameItem Process_GameItem LoadDataShopItem ProcessShopItem";
    ASSERT_EQ(RunTool(make, kCatalogue), 0) << out_;
    // The catalogue with its shop filled, to compare with after the failing run.
    const std::string built = File(kCatalogue);
    // Without an entry to copy, the entries that the clear took are not made again, and nothing is saved.
    EXPECT_EQ(RunTool("--on ItemCatalogue Tool_Update --set shopItemToSpawn=null --call ClearData_ShopItem "
                      "LoadDataShopItem ProcessShopItem",
                      kCatalogue),
              1);
    EXPECT_THAT(out_, HasSubstr("error: ItemCatalogue has no shop entry to copy"));
    // The clear itself came before the error in that run, yet the file still holds the old
    // entries: changes are saved only when the last call has succeeded.
    EXPECT_TRUE(File(kCatalogue) == built);

    ASSERT_EQ(RunTool("--on ItemCatalogue Tool_Update --call ClearData_ShopItem LoadDataShopItem", kCatalogue), 0)
        << out_;
    // The same clear is now followed by nothing that fails, so it is saved. Loading the shop's
    // data makes no entries by itself.
    EXPECT_THAT(ReadCatalogue(File(kCatalogue)).Entries, IsEmpty());
}

/// The poses of the scene's traffic lights, and which of them start on red.
struct Signals {
    // Seven numbers for each light: three for the position, then the four parts of the rotation.
    // RedFirst has the same order and length.
    std::vector<std::array<float, 7>> Poses;
    std::vector<bool> RedFirst;
    int ActiveMarkers = 0;
};

Signals ReadSignals(const std::string& scene) {
    // The file is the list of the scene's roots, which is searched as one object's children.
    const json roots = {{"$children", json::parse(scene)}};
    Signals signals;
    for (const json& light : ChildNamed(roots, "Traffic Lights").at("$children")) {
        std::array<float, 7> pose{};
        for (int axis = 0; axis < 3; ++axis) pose[axis] = light.at("Position").at(axis);
        for (int part = 0; part < 4; ++part) pose[3 + part] = light.at("Rotation").at(part);
        signals.Poses.push_back(pose);
        signals.RedFirst.push_back(ComponentOf(light, "game.TrafficLight").at("RedFirst"));
    }
    const json& tools = ChildAt(roots, "World/TrafficManager/SignalTools");
    // Each true adds one, so the sum is the number of markers that are still switched on.
    for (const json& marker : tools.at("$children")) signals.ActiveMarkers += marker.at("Active").get<bool>();
    return signals;
}

TEST_F(Tools, TheTrafficLightsGeneratorPutsALightOnEveryMarkerAtTheCitysJunctions) {
    const Signals sample = ReadSignals(File(kGame));
    ASSERT_GT(sample.Poses.size(), 0u);
    // The count is a signed int, and std::ssize gives a signed size to compare it with.
    EXPECT_EQ(sample.ActiveMarkers, std::ssize(sample.Poses));

    ASSERT_EQ(RunTool(std::string(kGenerate)), 0) << out_;
    const std::string generated = File(kGame);
    const Signals placed = ReadSignals(generated);
    // The markers stand where the sample's own lights do, and each light now stands on one.
    ASSERT_EQ(placed.Poses.size(), sample.Poses.size());
    // Lights are compared by index, so the generator must also keep the order of the sample's
    // lights, not only their places.
    for (size_t light = 0; light < placed.Poses.size(); ++light) {
        for (size_t part = 0; part < 7; ++part)
            ASSERT_NEAR(placed.Poses[light][part], sample.Poses[light][part], 1e-4) << light;
        // Lights alternate by index: 0 starts on green, 1 on red, 2 on green again.
        EXPECT_EQ(placed.RedFirst[light], light % 2 == 1) << light;
    }
    // Generating hides the markers, all of which were on in the sample.
    EXPECT_EQ(placed.ActiveMarkers, 0);

    // The hidden markers still count, so a second run makes the same lights.
    ASSERT_EQ(RunTool(std::string(kGenerate)), 0) << out_;
    EXPECT_TRUE(File(kGame) == generated);

    // A template with nothing to stand on is refused before the lights there are go.
    EXPECT_EQ(RunTool("--on World/TrafficManager/SignalTools TrafficLightsGenerator --set "
                      "ConfigurateWorkpiecePrefab=Tools/NewItem --call GenerateTrafficLightsOnWorkpiece"),
              1);
    EXPECT_THAT(out_, HasSubstr("has no traffic light"));
    // The refused run leaves the scene exactly as the second generation had saved it, with all its
    // lights.
    EXPECT_TRUE(File(kGame) == generated);
}

TEST_F(Tools, AFailedStepLeavesTheFilesByteForByteAsTheyWere) {
    // This run succeeds and saves the gathered list, which is what makes the next GetLinks add to
    // a list that is already full.
    ASSERT_EQ(RunTool(fmt::format("--on {} CreatNodeLink --call GetLinks", kChain)), 0) << out_;
    const std::string scene = File(kGame);
    const std::string map = File(kChainMap);
    // A second run doubles the list, whose last node then is not the chain's last.
    EXPECT_EQ(RunTool(fmt::format("--on {} CreatNodeLink --call SaveValueNode GetIndexPoint GetLinks", kChain)), 1);
    // The scene and the chain map are separate files, and the error must keep both as they were,
    // whatever the calls before it had done.
    EXPECT_THAT(out_, HasSubstr("error: the chain of nodes must end in Node (9)"));
    EXPECT_EQ(File(kGame), scene);
    EXPECT_EQ(File(kChainMap), map);
}

}  // namespace

namespace {

// Joins a playthrough with a content folder of its own, so that a scene changed by the tool can
// then be played.
class GeneratedLights : public test::Playthrough, public ToolContent {};

TEST_F(GeneratedLights, TheLightsThatTheGeneratorPlacedRunInPlay) {
    // The generator must finish before Start, since play then runs on the files that it has saved.
    ASSERT_EQ(RunTool(std::string(kGenerate)), 0) << out_;
    const size_t placed = ReadSignals(File(kGame)).Poses.size();
    Start({.ContentFolder = Folder()});
    // The colours come in the order in which the scene search gives the lights, and the comparison
    // below relies on that order being the same both times.
    const auto signals = [] {
        std::vector<game::TrafficLight::TrafficLightColor> shown;
        for (const engine::Ref<game::TrafficLight>& light : engine::FindAllInScenes<game::TrafficLight>())
            shown.push_back(light->CurrentColor());
        return shown;
    };
    const auto first = signals();
    // Every light in the saved file must come to life in play, and no others beside them.
    ASSERT_EQ(first.size(), placed);
    // Those that start on red and those that start on green take turns.
    EXPECT_THAT(first, Contains(game::TrafficLight::TrafficLightColor::Red));
    EXPECT_THAT(first, Contains(game::TrafficLight::TrafficLightColor::Green));
    Wait(8);
    // A single light that shows another colour is enough to make the two lists differ.
    EXPECT_NE(signals(), first);
}

using IconCapture = test::Playthrough;

// The names serve as the file names of the pictures. Their order matters too: below, index 0 is
// Police and index 2 is Taxi.
constexpr std::string_view kVehicles[] = {"Police", "Sports", "Taxi"};

TEST_F(IconCapture, TheSpaceKeyWritesATransparentPictureOfEachVehicleUnderTheDataFolder) {
    Start({.Scene = "IconCapture"});
    Press(engine::Key::Space);
    const auto pathOf = [&](std::string_view vehicle) {
        return fmt::format("{}/_Game/Screenshots/{}.png", data_.Path(), vehicle);
    };
    // One press has to yield all three files, so the wait ends only when the last of them exists.
    ASSERT_TRUE(
        WaitUntil([&] { return std::ranges::all_of(kVehicles, [&](auto v) { return fs::exists(pathOf(v)); }); }));

    std::vector<engine::Bitmap> pictures;
    for (const std::string_view vehicle : kVehicles) {
        // The reference is used only within this pass, as the next emplace_back may move the
        // pictures to new memory.
        const engine::Bitmap& picture = pictures.emplace_back(engine::Bitmap::FromPng(*ReadFile(pathOf(vehicle))));
        ASSERT_EQ(picture.Width(), game::CaptureCarFrame::kPictureSize);
        // Clear round the car, and the car solid in the middle.
        EXPECT_EQ(picture.At(0, 0).A, 0) << vehicle;
        EXPECT_EQ(picture.At(picture.Width() / 2, picture.Height() / 2).A, 255) << vehicle;
    }
    // Two different cars must give different pixels; equal ones would mean that the same vehicle
    // was photographed twice.
    EXPECT_FALSE(std::ranges::equal(pictures[0].Pixels(), pictures[2].Pixels()));
    // The camera draws only for its pictures.
    EXPECT_FALSE(The<game::CaptureCarFrame>().camera->Host().IsActive());
}

TEST_F(IconCapture, APictureThatCannotBeWrittenIsReported) {
    // A file where the folder of pictures would go.
    Start({.Scene = "IconCapture", .Arrange = [&] { engine::WriteFile(data_ / "_Game", "not a folder"); }});
    Press(engine::Key::Space);
    // The wait is for the report on Taxi, and the one on Police must be there as well, so a
    // picture that fails does not keep the others from being tried.
    ASSERT_TRUE(WaitUntil([&] { return log_.Contains("the picture of Taxi is not saved"); }));
    EXPECT_THAT(Errors(), Contains(HasSubstr("the picture of Police is not saved: cannot write")));
}

}  // namespace

namespace {

using StressScene = test::Playthrough;

TEST_F(StressScene, ItsSpawnerMakesItsCopiesAndSwitchesSomeOfThemEveryFrame) {
    Start({.Scene = sample::kStressScene});
    const game::Spawner& spawner = The<game::Spawner>();
    ASSERT_EQ(spawner.m_Objects.size(), 200u);
    // A snapshot of which copies are on, in the spawner's own order, so two of them can be
    // compared place by place.
    const auto states = [&] {
        std::vector<bool> active;
        for (const auto& copy : spawner.m_Objects) active.push_back(copy->IsActive());
        return active;
    };
    const auto before = states();
    Wait(0.5f);
    const auto after = states();
    // One copy switched since the first snapshot is enough to pass.
    EXPECT_NE(after, before);
    // At least one copy must still be on, so a spawner that merely turned everything off would
    // fail.
    EXPECT_THAT(after, Contains(true));
}

}  // namespace
