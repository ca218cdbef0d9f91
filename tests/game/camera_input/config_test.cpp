/*
 * Checks the tables of settings behind the camera modes: switching between named modes, looking up
 * parameters, and reading and writing JSON. Some tests change the live configuration and watch the
 * field of view follow. Others write a file and then make a new configuration, which reads it
 * while being made, so the file has to be there first. Bad text must be refused with an engine
 * error.
 */
#include "engine/base/files.h"
#include "tests/game/camera_input/camera_rig.h"

namespace game::camera {
namespace {

using CameraConfig = CameraRig;

TEST_F(CameraConfig, BlendsIntoAModeAndContinuesFromWhereItWasInterrupted) {
    // The result tells whether anything changed: it is false for the mode already current and for
    // a name that does not exist.
    EXPECT_FALSE(Tuning().SetCameraMode("Default"));
    EXPECT_FALSE(Tuning().SetCameraMode("Nowhere"));
    RunFrames();
    EXPECT_TRUE(Tuning().SetCameraMode("Aim"));
    RunFrames(4);
    const float halfWay = FieldOfView();
    // The field of view goes from 60 to 40, and four frames cover about two thirds of that.
    EXPECT_NEAR(halfWay, 46.7f, 0.1f);

    Tuning().SetCameraMode("Default");
    RunFrames();
    // The way back starts at the value reached, 46.7, and gains about 2 in a frame. Starting from
    // 40 or jumping to 60 would miss this.
    EXPECT_NEAR(FieldOfView(), halfWay + 2, 0.1f);
    RunFrames(8);
    EXPECT_FLOAT_EQ(FieldOfView(), 60);

    // A blend without duration must arrive in a single frame.
    Tuning().Transitions["Aim"] = 0;
    Tuning().SetCameraMode("Aim");
    RunFrames();
    EXPECT_FLOAT_EQ(FieldOfView(), 40);
}

// The index is only a hint where to look first. A wrong one, even 7 in a list of two, still finds
// the name.
TEST(CameraNamedList, FindsANameWhereverItStandsAndRefusesOneNamedTwice) {
    const NamedList<int> list{{"FOV", 1}, {"Distance", 2}};
    EXPECT_EQ(*list.FindNear(1, "Distance"), 2);
    EXPECT_EQ(*list.FindNear(0, "Distance"), 2);
    EXPECT_EQ(*list.FindNear(7, "FOV"), 1);
    EXPECT_EQ(list.FindNear(0, "Height"), nullptr);
    EXPECT_THROW(list.AtNear(1, "Height"), engine::Error);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THROW((NamedList<int>{{"FOV", 1}, {"FOV", 2}}), engine::Error);
}

TEST_F(CameraConfig, AResourceOverridesOnlyWhatItNames) {
    const ConfigTable file{.Params = {{"Aim", {{"FOV", RangeParam{25, 20, 100}}}}}};
    // A table without transitions leaves the key out, so a file does not wipe the built-in ones.
    EXPECT_THAT(file.ToJson(), testing::Not(testing::HasSubstr("Transitions")));
    engine::WriteFile(content_ / "Config/ThirdPersonConfigBIG.json", file.ToJson());

    const auto& config = Make<ThirdPersonConfigBIG>();
    // The first number of a range is its value and the others are its limits. Only this one
    // changes; the distance of the same mode keeps its default.
    EXPECT_EQ(config.GetFloat("Aim", "FOV"), 25);
    EXPECT_EQ(config.GetFloat("Aim", "Distance"), 2);
    // Reading this entry as a number gives -1, while a parameter that is unknown throws, as below.
    EXPECT_EQ(config.GetFloat("Aim", "$type"), -1);
    EXPECT_EQ(config.Params.size(), Tuning().Params.size());
    EXPECT_THROW(config.GetFloat("Missing"), engine::Error);
}

TEST_F(CameraConfig, ATunedCopyComesBackWhole) {
    auto& tuned = Make<CollisionConfig>();
    tuned.AddMode("Indoors");
    tuned.SetSelection("Indoors", "CollisionAlgorithm", "Volumetric");
    // An option that is not on the list is ignored, so the selection stays at the one before.
    tuned.SetSelection("Indoors", "CollisionAlgorithm", "Unknown");
    // The quotes inside the value must be escaped on writing, or the file could not be read back.
    tuned.SetString("Default", "IgnoreCollisionTag", "\"Hero\"");
    tuned.Serialize(tuned.DefaultConfigPath());

    const auto& loaded = Make<CollisionConfig>();
    EXPECT_EQ(loaded.GetSelection("Indoors", "CollisionAlgorithm"), "Volumetric");
    EXPECT_TRUE(loaded.Params == tuned.Params);
    EXPECT_TRUE(loaded.Transitions == tuned.Transitions);
}

// The text gives the new mode a field of view and nothing else. The distance must come from the
// default mode, or the camera would have none to use.
TEST_F(CameraConfig, AModeThatOnlyAFileNamesStartsFromTheDefault) {
    Tuning().Override(R"({"Scope":{"FOV":["Range",20,20,100]}})");
    EXPECT_TRUE(Tuning().SetCameraMode("Scope"));
    RunFrames(12);
    EXPECT_FLOAT_EQ(FieldOfView(), 20);
    EXPECT_EQ(Tuning().GetFloat("Scope", "Distance"), Tuning().GetFloat("Default", "Distance"));
}

TEST_F(CameraConfig, RefusesMalformedText) {
    // Each text is wrong in one way: cut short, an unknown type, a range without limits, a type
    // that differs from the parameter's own, an index of 2 with two options, and a word for a
    // duration. The last nests so deep that a parser recursing without limit would run out of
    // stack.
    const std::string texts[] = {
        "{",
        R"({"Aim":{"FOV":["Colour",1]}})",
        R"({"Aim":{"FOV":["Range",1]}})",
        R"({"Aim":{"FOV":["Bool",true]}})",
        R"({"Aim":{"Lens":["Selection",2,"Wide","Long"]}})",
        R"({"Transitions":{"Aim":"slow"}})",
        std::string(100000, '['),
    };
    for (const std::string& text : texts) EXPECT_THROW(Tuning().Override(text), engine::Error) << text.substr(0, 40);
}

}  // namespace
}  // namespace game::camera
