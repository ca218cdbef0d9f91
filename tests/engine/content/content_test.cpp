/*
 * Saves a small scene with its assets to a content folder, restarts the app and loads the files
 * again. The fixture's constructor does the saving, so each test starts from the same files and
 * reaches the loaded walker through Zed(). The types below carry the kinds of field that have to
 * survive the trip: numbers, references to objects and assets, shared polymorphic values and wired
 * events. Later tests change the files on disk and check that loading refuses them with an
 * InputError.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/content/text_asset.h"
#include "engine/scene/wire.h"
#include "tests/support/engine_test.h"

namespace content_test {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct Habit {
    virtual ~Habit() = default;
    static void Describe(Description<Habit>&) {}
};

struct Follow : Habit {
    Ref<Object> Leader;
    static void Describe(Description<Follow>& type) { type.Extends<Habit>().Field("Leader", &Follow::Leader); }
};

struct Walker;

// Users rises on enable and falls on disable, which lets a test read whether the asset is in use
// at the moment.
struct Breed : Asset {
    Ref<Walker> Young;
    Ref<TextAsset> Story;
    int Users = 0;

    void OnEnable() override { ++Users; }
    void OnDisable() override { --Users; }
    static void Describe(Description<Breed>& type) { type.Field("Young", &Breed::Young).Field("Story", &Breed::Story); }
};

struct Walker : Component {
    float Speed = 1;
    Ref<Walker> Friend;
    // The type is qualified because the member of the same name hides it inside this class.
    Ref<content_test::Breed> Breed;
    std::vector<std::shared_ptr<Habit>> Habits;
    WiredEvent<> Startled;

    // Wired to Startled by the name given in Describe. It stores the speed as it comes, without
    // the range of 0 to 100 that a loaded field is held to.
    void SetSpeed(float speed) { Speed = speed; }
    static void Describe(Description<Walker>& type) {
        type.Field("Speed", &Walker::Speed)
            .Range(0, 100)
            .Field("Friend", &Walker::Friend)
            .Field("Breed", &Walker::Breed)
            .Field("Habits", &Walker::Habits)
            .Field("Startled", &Walker::Startled)
            .Method("SetSpeed", &Walker::SetSpeed);
    }
};

ENGINE_TYPE(Follow);
ENGINE_TYPE(Breed);
ENGINE_TYPE(Walker);

/// A park with two walkers, whose breed and its template refer to each other.
class ContentTest : public test::EngineTest {
protected:
    ContentTest() {
        Restart(true);
        auto& breed = Asset::Create<Breed>();
        Resources::Publish("Breeds/Dog", breed);
        breed.Story = Asset::Create<TextAsset>();
        breed.Story->Text = "woof";
        Resources::Publish("Story", *breed.Story);
        // The breed leads to Pup and Pup leads back to the breed, so loading has to cope with a
        // circle between the two files.
        breed.Young = Object::Create("Litter").CreateChild("Pup").Add<Walker>();
        breed.Young->Breed = breed;
        Resources::Publish("Litter", breed.Young->Host().Root());

        const Scene& scene = Scenes::StartEmpty("Park");
        Object& pack = Object::Create("Pack");
        auto& zed = pack.CreateChild("Zed", {0.1f, 2, 3}, Quat::Euler(10, 20, 30)).Add<Walker>();
        auto& abe = pack.CreateChild("Abe").Add<Walker>();
        const auto follow = std::make_shared<Follow>();
        follow->Leader = abe.Host();
        zed.Speed = 2.5f;
        zed.Friend = abe;
        zed.Breed = breed;
        // One habit stands in the list twice, so a test can tell whether sharing is kept or turned
        // into two copies.
        zed.Habits = {follow, follow};
        zed.Startled.Connect(abe, &Walker::SetSpeed, 9);
        // Stranger lies outside Pack, so a clone of Pack has no counterpart for it.
        abe.Friend = Make<Walker>("Stranger");
        abe.Host().SetActive(false);

        Scenes::Save(scene, content_.Path());
        Resources::SaveAll(content_.Path());
        Restart();
    }

    // Looks Zed up anew on each call, as a load or restart replaces the object. Pack has to be in
    // a loaded scene.
    static Walker& Zed() { return FindObject("Pack/Zed")->Get<Walker>(); }

    const std::string park_ = content_ / "Scenes/Park.scene.json";
};

TEST_F(ContentTest, SavingWhatWasLoadedGivesTheSameBytes) {
    Restart(true);
    const test::TempFolder again;
    Scenes::Save(Scenes::LoadNow("Park"), again.Path());
    Resources::SaveAll(again.Path());
    for (const char* file : {"Scenes/Park.scene.json", "Litter.template.json", "Breeds/Dog.asset.json", "Story.txt"}) {
        EXPECT_EQ(ReadFile(again / file).value(), ReadFile(content_ / file).value());
    }
    EXPECT_EQ(Zed().Host().SiblingIndex(), 0);
    EXPECT_EQ(Zed().Breed->Young->Breed->Story->Text, "woof");
    EXPECT_FALSE(Zed().IsLive());
}

TEST_F(ContentTest, AClonesInnerReferencesPointIntoTheClone) {
    Scenes::LoadNow("Park");
    const Walker& original = Zed();
    const Object& pack = FindObject("Pack")->Clone();
    const auto& zed = pack.Child(0).Get<Walker>();
    EXPECT_EQ(pack.Name(), "Pack(Clone)");
    // References into Pack now lead to the copies, also the one held inside a habit. Stranger and
    // the breed lie outside Pack and stay shared with the original.
    EXPECT_EQ(zed.Friend->Host().Parent(), pack);
    EXPECT_EQ(dynamic_cast<Follow&>(*zed.Habits.at(0)).Leader, pack.Child(1));
    EXPECT_EQ(zed.Habits[0], zed.Habits.at(1));
    EXPECT_EQ(zed.Friend->Friend, original.Friend->Friend);
    EXPECT_EQ(zed.Breed, original.Breed);

    // The event's target has moved to the clone's Abe as well: that one gets 9, while the original
    // keeps the default 1.
    zed.Startled.Raise();
    EXPECT_EQ(zed.Friend->Speed, 9);
    EXPECT_EQ(original.Friend->Speed, 1);
}

TEST_F(ContentTest, AssetsAreEnabledWhileASceneUsesThemAndGradualLoadsReportProgress) {
    const auto load = Scenes::LoadGradually("Park");
    RunFrames(5);
    EXPECT_GT(load->Progress, 0);
    EXPECT_LT(load->Progress, 0.9f);
    EXPECT_FALSE(load->IsDone);
    EXPECT_FALSE(engine::TryFindObject("Pack"));

    RunSeconds(1);
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(load->Progress, 1);
    const Ref<Breed> breed = Zed().Breed;
    EXPECT_EQ(breed->Users, 1);
    EXPECT_FALSE(breed->Young->IsLive());
    Scenes::StartEmpty("Empty");
    EXPECT_EQ(breed->Users, 0);
}

TEST_F(ContentTest, AnAddedSceneComesAndGoesBesideTheMainOne) {
    Scenes::StartEmpty("Street");
    const Ref<Object> lamp = Object::Create("Lamp");
    const auto load = Scenes::LoadAdditive("Park");
    // A second load of the same scene adds a second copy: Street and two Parks make 3, yet the
    // breed they share is enabled once.
    Scenes::LoadAdditive("Park");
    EXPECT_FALSE(engine::TryFindObject("Pack"));
    RunFrames(1);
    EXPECT_TRUE(load->IsDone);
    ASSERT_EQ(Scene::All().size(), 3);
    EXPECT_EQ(Scene::Main().Name(), "Street");
    EXPECT_EQ(Zed().Breed->Users, 1);
    const Ref<Breed> breed = Zed().Breed;

    // Street is the main scene and stays, lamp included, while a single unload of Park leaves no
    // Pack behind from either copy.
    Scenes::Unload("Street");
    Scenes::Unload("Park");
    RunFrames(1);
    EXPECT_FALSE(engine::TryFindObject("Pack"));
    EXPECT_TRUE(lamp);
    EXPECT_EQ(Scene::Main().Name(), "Street");
    EXPECT_EQ(breed->Users, 0);
}

TEST_F(ContentTest, BadContentIsOneLineNamingTheFileAndThePlace) {
    // Each row swaps From for To in the saved park and expects an error that holds Place and
    // Fault. For example, a Speed of 2.5 turned into -1 breaks the range of 0 to 100 and is
    // reported at Zed:Walker.Speed.
    const struct {
        const char *From, *To, *Place, *Fault;
    } faults[] = {
        {"2.5", "2.5.", "line", "syntax error"},
        {"2.5", "-1", "Zed:Walker.Speed", "-1 is out of range (0 to 100)"},
        {"[0.1, 2.0, 3.0]", "[0.1, 2.0, 1e26]", "/Pack/Zed.Position[2]", "1e+26 is out of range"},
        {"content_test.Walker", "Runner", "/Pack/Zed", "unknown type"},
        {"content_test.Walker", "content_test.Breed", "/Pack/Zed", "cannot stand here"},
        {"\"Speed\"", "\"Sped\"", "/Pack/Zed:Walker", "no field \"Sped\""},
        {"2.5", "\"fast\"", "Zed:Walker.Speed", "expected a number"},
        {"\"Friend\": 5", "\"Friend\": 99", "Zed:Walker.Friend", "leads nowhere"},
        {"\"Friend\": 5", "\"Friend\": 1", "Zed:Walker.Friend", "is no content_test.Walker"},
        {"Breeds/Dog", "Breeds/Cat", "Zed:Walker.Breed", "leads nowhere"},
        {"Breeds/Dog", "Breeds/../../Dog", "Zed:Walker.Breed", "inside the content folder"},
        {"SetSpeed", "Fly", "Zed:Walker.Startled", "no method \"Fly\""},
        {"\"Layer\": 0", "\"Layer\": 32", "/Pack", "no layer 32"},
        {"\"Speed\": 2.5", "\"Speed\": 2.5, \"Speed\": 3", "[0].$children[0].$components[0]",
         "member \"Speed\" stands twice"},
        {"[0.1, 2.0, 3.0]", "{\"$ref\": 424242}", "/Pack/Zed.Position", "no field \"$ref\""},
        {"[0.1, 2.0, 3.0]", "{\"$ref\": \"x\"}", "/Pack/Zed.Position", "no field \"$ref\""},
    };
    const std::string sound = ReadFile(park_).value();
    for (const auto& [from, to, place, fault] : faults) {
        // Each row starts from the sound text, so faults don't pile up.
        WriteFile(park_, Replace(sound, from, to));
        Scenes::Load("Park");
        // Load only asks for the scene; the error comes out of the frame that carries the load
        // out.
        EXPECT_THAT([] { RunFrames(); },
                    testing::ThrowsMessage<InputError>(
                        AllOf(HasSubstr(park_), HasSubstr(place), HasSubstr(fault), Not(HasSubstr("\n")))));
    }
    const std::string huge(10'000'000, 'x');
    WriteFile(park_, Replace(sound, "content_test.Walker", huge));
    Scenes::Load("Park");
    EXPECT_THAT([] { RunFrames(); }, testing::ThrowsMessage<InputError>(AllOf(HasSubstr("unknown type \"xxxx"),
                                                                              HasSubstr("(10000002 bytes in all)"),
                                                                              testing::SizeIs(testing::Lt(1000)))));
    EXPECT_THROW(Scenes::LoadNow("Nowhere"), InputError);
    EXPECT_THROW(Resources::Find<TextAsset>("/etc/passwd"), InputError);
}

TEST_F(ContentTest, ARefusedFileIsReadOnceAndStaysRefused) {
    const std::string dog = content_ / "Breeds/Dog.asset.json";
    const std::string sound = ReadFile(dog).value();
    WriteFile(dog, Replace(sound, "\"Story\"", "\"Tale\""));
    EXPECT_THROW(Resources::Find<Breed>("Breeds/Dog"), InputError);
    // The file is sound again, yet the second Find repeats the first complaint, because a refusal
    // is remembered.
    WriteFile(dog, sound);
    EXPECT_THAT([] { Resources::Find<Breed>("Breeds/Dog"); },
                testing::ThrowsMessage<InputError>(AllOf(HasSubstr(dog), HasSubstr("no field \"Tale\""))));
}

TEST_F(ContentTest, ALinkMayPointWithinTheContentFolderButNotOutOfIt) {
    const test::TempFolder outside;
    WriteFile(outside / "Secret.txt", "hidden");
    std::filesystem::create_symlink(outside / "Secret.txt", content_ / "Secret.txt");
    // What counts is where the link ends: Tale stays within the folder, Secret does not.
    std::filesystem::create_symlink(content_ / "Story.txt", content_ / "Tale.txt");

    EXPECT_EQ(Resources::Load<TextAsset>("Tale").Text, "woof");
    EXPECT_THAT([] { Resources::Find<TextAsset>("Secret"); },
                testing::ThrowsMessage<InputError>(
                    AllOf(HasSubstr(content_ / "Secret.txt"), HasSubstr("leads out of the content folder"))));
}

TEST_F(ContentTest, DamagedBytesLoadOrAreRefused) {
    const std::string sound = ReadFile(park_).value();
    constexpr std::string_view kLikelyToParse = "0123456789-e.\"$#/a";
    RandomStream random(1);
    for (int round = 0; round < 500; ++round) {
        std::string damaged = sound;
        // One byte changes per round. Three rounds in four put in a character that fits JSON or a
        // path, which gets past the parser more often; every fourth takes an arbitrary byte.
        At(damaged, random.Range(0, Count(damaged))) =
            round % 4 ? random.Pick(kLikelyToParse) : static_cast<char>(random.Next());
        WriteFile(park_, damaged);
        // Loading without complaint is fine too. Another exception type would escape and fail the
        // test.
        try {
            Scenes::LoadNow("Park");
            RunFrames();
        } catch (const InputError& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(content_.Path()));
        }
    }
}

}  // namespace content_test
