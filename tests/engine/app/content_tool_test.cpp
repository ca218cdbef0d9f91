/*
 * Runs the content tool on a small saved scene and checks its exit code, its printed text and the
 * files it leaves behind. The fixture writes a scene and an asset to a temporary folder and
 * remembers their text; each test then passes command-line arguments through Run and compares.
 * Counter is the component that the arguments drive, and Tally is the asset it writes to, so a run
 * can change two files. Exit code 0 means success, 1 a failed step and 2 bad arguments.
 */
#include "engine/app/content_tool.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/reflect/description.h"
#include "engine/scene/runtime.h"
#include "tests/support/engine_test.h"

namespace content_tool_test {

using namespace engine;
using testing::HasSubstr;

struct Tally : Asset {
    std::vector<int> Marks;
    static void Describe(Description<Tally>& type) { type.Field("Marks", &Tally::Marks); }
};

/// A tool with state that lasts between runs, an asset that it writes to, and operations that fail.
struct Counter;

struct Counter : Component {
    int Count = 0;
    std::string Label;
    Ref<Tally> Record;
    Ref<Counter> Partner;

    void Add() { ++Count; }
    void AddMany(int many) { Count += many; }
    // Changes the asset and not the component, so a run that calls this has a second file to save
    // or to leave alone.
    void Note() { Record->Marks.push_back(Count); }
    void Fail() { throw Error("cannot count"); }
    // Only logs an error and returns normally, unlike Fail. The tool has to treat the run as
    // failed all the same.
    void Complain() { Log::Error("counted wrong"); }

    static void Describe(Description<Counter>& type) {
        type.Field("Count", &Counter::Count)
            .Field("Label", &Counter::Label)
            .Field("Record", &Counter::Record)
            .Field("Partner", &Counter::Partner)
            .Method("Add", &Counter::Add)
            .Method("AddMany", &Counter::AddMany)
            .Method("Note", &Counter::Note)
            .Method("Fail", &Counter::Fail)
            .Method("Complain", &Counter::Complain);
    }
};

ENGINE_TYPE(Tally);
ENGINE_TYPE(Counter);

class ContentTool : public testing::Test {
protected:
    ContentTool() {
        // Lives only as long as the constructor, so the tool later starts from the files and not
        // from objects still in memory.
        const Runtime runtime({.EditMode = true});
        Tally& tally = Asset::Create<Tally>();
        // Published before anything is saved, which gives the asset the name that its file
        // carries.
        Resources::Publish("Tally", tally);
        const Scene& scene = Scenes::StartEmpty("Yard");
        Object& shed = Object::Create("Yard").CreateChild("Shed");
        shed.Add<Counter>().Record = tally;
        shed.CreateChild("Loft");
        Scenes::Save(scene, content_.Path());
        Resources::SaveAll(content_.Path());
        scene_ = content_ / "Scenes/Yard.scene.json";
        tally_ = content_ / "Tally.asset.json";
        before_ = {*ReadFile(scene_), *ReadFile(tally_)};
    }

    // Puts the scene and the content folder before the given arguments, keeps what the tool prints
    // in out_ and returns its exit code.
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {scene_, "--content", content_.Path()});
        testing::internal::CaptureStdout();
        const int code = RunContentTool(arguments);
        out_ = testing::internal::GetCapturedStdout();
        return code;
    }

    std::pair<std::string, std::string> Files() const { return {*ReadFile(scene_), *ReadFile(tally_)}; }

    test::TempFolder content_;
    std::string scene_, tally_, out_;
    std::pair<std::string, std::string> before_;
};

TEST_F(ContentTool, SavesFieldsAndCallsAndTheAssetsTheyReachAndCarriesStateOverRuns) {
    // Steps take effect in the order given: Count is set to 4, Add makes it 5, Note writes that 5
    // to the asset, and AddMany=3 ends at 8.
    ASSERT_EQ(Run({"--on", "Yard/Shed", "Counter", "--set", "Count=4", "--set", "Label=barn", "--call", "Add", "Note",
                   "AddMany=3"}),
              0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("Counter.AddMany=3"));
    const auto [scene, tally] = Files();
    EXPECT_THAT(scene, HasSubstr(R"("Count": 8)"));
    EXPECT_THAT(scene, HasSubstr(R"("Label": "barn")"));
    EXPECT_THAT(tally, HasSubstr("5"));

    // Add goes on from the saved 8. Partner is given as an object's path and a component type, and
    // is stored in the scene as a number.
    ASSERT_EQ(Run({"--on", "Yard/Shed", "Counter", "--call", "Add", "--set", "Partner=Yard/Shed:Counter"}), 0) << out_;
    EXPECT_THAT(Files().first, HasSubstr(R"("Count": 9)"));
    EXPECT_THAT(Files().first, HasSubstr(R"("Partner": 3)"));
    // Nothing changes, nothing is written, and what was saved reads back the same.
    ASSERT_EQ(Run({"--on", "Yard/Shed", "Counter", "--set", "Count=9"}), 0) << out_;
    EXPECT_THAT(out_, HasSubstr("nothing changed"));
}

TEST_F(ContentTool, AComponentGivenForTheRunIsNotSavedAndOutWritesElsewhere) {
    const std::string copy = content_ / "Scenes/Copy.scene.json";
    // "Loft" has no Counter of its own, so it gets one for the run, while the Counter on "Shed"
    // belongs to the scene.
    ASSERT_EQ(Run({"--on", "Yard/Shed/Loft", "Counter", "--call", "Add", "--on", "Yard/Shed", "Counter", "--call",
                   "Add", "--out", copy}),
              0)
        << out_;
    EXPECT_THAT(out_, HasSubstr("Yard/Shed/Loft: Counter attached for this run"));
    // With --out the result goes to the copy, and the scene that was read stays as it was.
    EXPECT_EQ(Files(), before_);
    const std::string written = *ReadFile(copy);
    EXPECT_THAT(written, HasSubstr(R"("Count": 1)"));
    const std::string mark = R"("$type": "content_tool_test.Counter")";
    ASSERT_NE(written.find(mark), std::string::npos);
    // The first and last match are the same one, so only the Counter of "Shed" was written.
    EXPECT_EQ(written.find(mark), written.rfind(mark));
}

TEST_F(ContentTool, AFailedStepLeavesEveryFileByteForByteAsItWas) {
    // The first six name an object, type, field, value or reference that does not fit. The others
    // fail after Add, and mostly Note, have already changed things in memory, so these changes
    // must not reach either file. In the last one, the Counter attached to "Loft" has no Record
    // for Note to write to.
    const std::vector<std::vector<std::string>> failures = {
        {"--on", "Yard/Barn", "Counter", "--call", "Add"},
        {"--on", "Yard/Shed", "Plough", "--call", "Add"},
        {"--on", "Yard/Shed", "Counter", "--set", "Weight=3"},
        {"--on", "Yard/Shed", "Counter", "--set", "Count=many"},
        {"--on", "Yard/Shed", "Counter", "--set", "Partner=Yard/Barn:Counter"},
        {"--on", "Yard/Shed", "Counter", "--set", "Partner=Yard/Shed/Loft"},
        {"--on", "Yard/Shed", "Counter", "--call", "Add", "Note", "Sow"},
        {"--on", "Yard/Shed", "Counter", "--call", "Add", "Note", "AddMany=lots"},
        {"--on", "Yard/Shed", "Counter", "--call", "Add", "Note", "Add=5"},
        {"--on", "Yard/Shed", "Counter", "--call", "Add", "Note", "Fail"},
        {"--on", "Yard/Shed", "Counter", "--call", "Add", "Note", "Complain"},
        {"--on", "Yard/Shed", "Counter", "--call", "Add", "--on", "Yard/Shed/Loft", "Counter", "--call", "Note"},
    };
    for (const auto& arguments : failures) {
        // Names the failing case by its last argument, which is nearly always the faulty one.
        SCOPED_TRACE(arguments.at(arguments.size() - 1));
        EXPECT_EQ(Run(arguments), 1) << out_;
        EXPECT_THAT(out_, HasSubstr("error: "));
        EXPECT_EQ(Files(), before_);
    }
}

TEST_F(ContentTool, BadArgumentsAreRefusedWithTheUsage) {
    // In turn: nothing to do, an object without a component type, a field before any --on, a
    // component with no step, and an unknown option.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {}, {"--on", "Yard"}, {"--set", "Count=1"}, {"--on", "Yard/Shed", "Counter"}, {"--frobnicate"}}) {
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_EQ(Files(), before_);
    }
}

}  // namespace content_tool_test
