/*
 * Checks the JSON text of scalars, enums, maps and shared object graphs in both directions. The
 * small Task and Errand types list their fields through Describe, and ExpectText compares one
 * value with its exact text and with what that text reads back as. Later tests cover looser
 * spellings, refused input, and a cyclic graph that is also put through DeepCopy.
 */
#include "engine/reflect/json.h"

#include "engine/reflect/copy.h"
#include "tests/support/engine_test.h"

namespace json_test {

using namespace engine;

enum class Mood { Gone = -1, Calm, Angry, Hungry };

struct Errand;

struct Task {
    virtual ~Task() = default;

    // Weak, because the errand owns its tasks: a shared pointer back would keep both alive for
    // good.
    std::weak_ptr<Errand> Owner;
    std::shared_ptr<Task> Next;

    static void Describe(Description<Task>& type) { type.Field("Owner", &Task::Owner).Field("Next", &Task::Next); }
};

struct VisitTask : Task {
    Vec3 Place;

    static void Describe(Description<VisitTask>& type) { type.Extends<Task>().Field("Place", &VisitTask::Place); }
};

struct Errand {
    std::vector<std::shared_ptr<Task>> Tasks;

    static void Describe(Description<Errand>& type) { type.Field("Tasks", &Errand::Tasks); }
};

// VisitTask is no field's declared type here; the text has to lead to it by name, from behind a
// Task pointer.
ENGINE_TYPE(VisitTask);

using Errands = std::vector<std::shared_ptr<Errand>>;

template <class T>
void ExpectText(const T& value, const std::string& text) {
    EXPECT_EQ(ToJson(value), text);
    EXPECT_EQ(FromJson<T>(text), value) << text;
}

TEST(Json, MarksRootValuesAndKeepsNumbersExact) {
    ExpectText(7, R"({"$content":7,"$type":"System.Int32"})");
    // Too large for a double to hold exactly: passing through one would round it to
    // 9223372036854775808.
    ExpectText(INT64_MAX - 1, R"({"$content":9223372036854775806,"$type":"System.Int64"})");
    ExpectText(0.1f, R"({"$content":0.1,"$type":"System.Single"})");
    ExpectText(kMaxFloat, R"({"$content":3.4028235e+38,"$type":"System.Single"})");
    ExpectText(1.0, R"({"$content":1.0,"$type":"System.Double"})");
    ExpectText(std::string("я\"\n\x01"), R"({"$content":"я\"\n\u0001","$type":"System.String"})");
    ExpectText(Mood::Gone, R"({"$content":"Gone","$type":"json_test.Mood"})");
    // 3 has no name of its own, so it is written as Angry (1) and Hungry (2) together.
    ExpectText(Mood{3}, R"({"$content":"Angry,Hungry","$type":"json_test.Mood"})");
    ExpectText(DateTime{1}, R"({"$content":"1601-01-01T00:00:00.0000001","$type":"System.DateTime"})");
    ExpectText(Vec2{1, 2}, R"({"x":1.0,"y":2.0,"$type":"engine.Vec2"})");
    ExpectText(std::map<Mood, int>{{Mood::Calm, 2}}, R"({"Calm":2,"$type":"engine.Map[json_test.Mood,System.Int32]"})");
    // Enum keys serve as property names, while int keys turn the map into a list of pairs.
    ExpectText(std::map<int, bool>{{4, true}},
               R"({"$content":[{"Key":4,"Value":true}],"$type":"engine.Map[System.Int32,System.Boolean]"})");
    ExpectText(std::shared_ptr<Task>(), "null");
    EXPECT_EQ(ToJson(std::vector{Mood::Angry}, JsonForm::Flat), "[1]");
}

TEST(Json, ReadsOtherSpellingsAndConvertsScalars) {
    EXPECT_EQ(FromJson<float>(ToJson(7)), 7.0f);
    EXPECT_EQ(FromJson<int>(ToJson(2.5f)), 2);
    EXPECT_EQ(FromJson<bool>(ToJson(1)), true);
    EXPECT_EQ(FromJson<Mood>(ToJson(2)), Mood::Hungry);
    EXPECT_EQ(FromJson<std::vector<Mood>>(R"([1,"Calm"])"), (std::vector{Mood::Angry, Mood::Calm}));
    EXPECT_EQ((FromJson<std::map<std::string, int>>(R"([{"Key":"a","Value":1}])").at("a")), 1);
    EXPECT_TRUE(std::isnan(FromJson<float>(ToJson(std::numeric_limits<float>::quiet_NaN()))));
    // A lone first byte of a two-byte UTF-8 character is replaced, not refused.
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("cut \xD0"))), "cut \uFFFD");
    // The reference comes before the object it names, so it can't be resolved on the spot.
    const auto forward = FromJson<Errands>(R"([{"$ref":"5"},{"$id":"5","Unknown":1}])");
    EXPECT_EQ(forward.at(0), forward.at(1));
}

TEST(Json, RefusesWhatDoesNotFit) {
    for (const char* text :
         {"", "{", "null", "3000000000", R"({"$content":1,"$type":"Nothing"})",
          R"({"$content":1e30,"$type":"System.Single"})", R"({"$content":"x","$type":"System.String"})"}) {
        EXPECT_THROW(FromJson<int>(text), Error) << text;
    }
    // In turn: a reference to an id that appears nowhere, a task where an errand belongs, and a
    // reference to an errand where a task belongs.
    for (const char* text :
         {R"([{"$ref":"1"}])", R"([{"$type":"json_test.VisitTask"}])", R"([{"$id":"1","Tasks":[{"$ref":"1"}]}])"}) {
        EXPECT_THROW(FromJson<Errands>(text), Error) << text;
    }
    // Nesting this deep has to end in an Error instead of exhausting the stack.
    EXPECT_THROW(FromJson<Errands>(std::string(100'000, '[')), Error);
    EXPECT_THROW(FromJson<Mood>(ToJson(-5)), Error);
    EXPECT_THROW(FromJson<DateTime>(R"("2025-02-30T00:00:00")"), Error);
}

TEST(Json, ACyclicPolymorphicGraphSurvivesTextAndCopying) {
    const auto errand = std::make_shared<Errand>();
    const auto visit = std::make_shared<VisitTask>();
    visit->Place = {1, 2, 3};
    errand->Tasks = {std::make_shared<Task>(), visit};
    // The visit is now reached by two paths, and must come back as one object.
    errand->Tasks[0]->Next = visit;
    for (const auto& task : errand->Tasks) task->Owner = errand;
    const std::string text = ToJson(Errands{errand});

    for (const Errands& copy : {FromJson<Errands>(text), DeepCopy(Errands{errand})}) {
        const auto& tasks = copy.at(0)->Tasks;
        EXPECT_NE(copy[0], errand);
        EXPECT_EQ(tasks.at(0)->Next, tasks.at(1));
        EXPECT_EQ(tasks[1]->Owner.lock(), copy[0]);
        EXPECT_EQ(dynamic_cast<VisitTask&>(*tasks[1]).Place, visit->Place);
        EXPECT_EQ(ToJson(copy), text);
    }
}

}  // namespace json_test
