/*
 * Builds trees of quest and task nodes as scene objects, has the QwestMaker turn them into the
 * JSON quest list, and reads that list back to check what arrives. The nesting of quest nodes
 * gives parents and children, and the child objects of a quest give its tasks. Because the result
 * always passes through the text, a test covers both the node that makes a quest or task and the
 * reading of its kind and fields.
 */
#include "game/quests/authoring/quest_nodes.h"

#include "game/core/profile/zarvo_serializier.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/tasks/kill_tasks.h"
#include "game/quests/tasks/point_tasks.h"
#include "game/quests/tasks/tutorial_tasks.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Quests = std::vector<std::shared_ptr<Qwest>>;

class QuestNodesTest : public test::EngineTest {
protected:
    QuestNodesTest() {
        Object& manager = Object::Create("GameEventManager");
        manager.Add<GameEventManager>();
        maker = manager.CreateChild("QwestMaker").Add<QwestMaker>();
        container = maker->Host().CreateChild("Quests");
    }

    // A number of -1 means none given yet, and the export assigns one. The fixed position lets a
    // test see where a quest starts when its node names no start point.
    QwestNode& Quest(Object& parent, const std::string& name, int number = -1) {
        auto& node = parent.CreateChild(name, {1, 2, 3}).Add<QwestNode>();
        node.AnaltyicsIdentificator = number;
        return node;
    }
    template <class Node = TaskNode>
    static Node& Task(QwestNode& quest, const std::string& text) {
        auto& node = quest.Host().CreateChild(text).Add<Node>();
        node.TaskText = text;
        return node;
    }
    Quests Export() { return ZarvoSerializier::JSONDeserialize<Quests>(maker->Rebuild()); }

    Ref<QwestMaker> maker;
    Ref<Object> container;
};

TEST_F(QuestNodesTest, QuestsAreListedDepthFirstAndNewOnesNumberedAfterTheHighest) {
    QwestNode& first = Quest(*container, "First", 0);
    QwestNode& child = Quest(first.Host(), "Child");
    Quest(child.Host(), "Grandchild");
    Quest(first.Host(), "Second child", 4);
    Quest(*container, "Off").Host().SetActive(false);
    Quest(*container, "Last");
    // Inactive nodes get a task too, so Off is missing from the result because it is switched off
    // and not because it is empty.
    for (const Ref<QwestNode>& node : container->FindAllInChildren<QwestNode>(engine::Search::IncludeInactive)) {
        Task(*node, "Go");
    }

    const Quests quests = Export();
    std::vector<std::pair<std::string, int>> listed;
    for (const auto& quest : quests) listed.emplace_back(quest->Name, quest->AnaltyicsIdentificator);
    // The highest given number is 4, so the new ones count from 5 in the order of listing: Child
    // 5, Grandchild 6, Last 7. Given numbers stay as they are, even where they break the sequence.
    const std::vector<std::pair<std::string, int>> expected = {
        {"First", 0}, {"Child", 5}, {"Grandchild", 6}, {"Second child", 4}, {"Last", 7}};
    EXPECT_EQ(listed, expected);
    ASSERT_EQ(quests[0]->QwestTree.size(), 2u);
    EXPECT_EQ(quests[0]->QwestTree[1], quests[3]);
    EXPECT_EQ(quests[2]->ParentQwest.lock(), quests[1]);
    EXPECT_EQ(quests[4]->StartPosition, Vec3(1, 2, 3)) << "a quest without a start point starts at its node";
}

TEST_F(QuestNodesTest, TheDesignersLinksReplaceTheChildOrderAndALinkOutsideTheQuestIsRefused) {
    QwestNode& quest = Quest(*container, "Quest");
    TaskNode& a = Task(quest, "A");
    auto& point = Task<ReachPointTaskNode>(quest, "B");
    TaskNode& c = Task(quest, "C");
    point.PointPosition = container->CreateChild("There", {5, 0, 5});
    Quest(*container, "Unlinked");

    // The links make the run A, C, B, while the list keeps the child order A, B, C. Below, index 1
    // is therefore B and index 2 is C.
    a.NextTask = c;
    c.PrevTask = a;
    c.NextTask = point;
    const Quests quests = Export();
    const auto& tasks = quests[0]->TasksList;
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0]->NextTask.lock(), tasks[2]);
    EXPECT_EQ(tasks[2]->PrevTask.lock(), tasks[0]);
    EXPECT_EQ(tasks[2]->NextTask.lock(), tasks[1]);
    EXPECT_TRUE(tasks[1]->NextTask.expired()) << "an empty link ends the quest";
    EXPECT_EQ(dynamic_cast<const ReachPointTask&>(*tasks[1]).PointPosition, Vec3(5, 0, 5));

    QwestNode& other = Quest(*container, "Other");
    // Elsewhere belongs to another quest, so the link leaves the one that A is in, and the whole
    // rebuild fails instead of dropping the link.
    a.NextTask = Task(other, "Elsewhere");
    EXPECT_THROW(maker->Rebuild(), engine::Error);
}

TEST_F(QuestNodesTest, ABuyItemQuestKeepsItsRewardItsOfferAndItsBuyTasksThroughTheList) {
    auto& offer = container->CreateChild("Offer").Add<QuestNodeBuyItem>();
    offer.Rewards = {.ExperienceReward = 20, .MoneyReward = 300};
    offer.BuyItemReward = {.isBuyRewardActive = true, .rewardIsACarNotAWeapon = true};
    Task<MassacareBuyItemNode>(offer, "Try it").RequiredVictimsCount = 3;
    Task<ReachPointTaskNodeBuyItem>(offer, "Walk");
    Task<DriveToPointTaskNodeBuyItem>(offer, "Drive").PointRadius = 6;
    Task<FinishDrivingAndBuyingQuestNode>(offer, "Stop");

    const Quests quests = Export();
    ASSERT_EQ(quests.size(), 1u);
    // The list holds the base type, so the cast tells whether the kind survived the text; a plain
    // Qwest would give null and lose the offer.
    const auto* read = dynamic_cast<const QuestForBuyItem*>(quests[0].get());
    ASSERT_TRUE(read) << "read back as the kind that offers";
    EXPECT_EQ(read->Rewards.MoneyReward, 300);
    EXPECT_EQ(read->Rewards.ExperienceReward, 20);
    EXPECT_TRUE(read->buyItemReward.isBuyRewardActive);
    EXPECT_TRUE(read->buyItemReward.rewardIsACarNotAWeapon);
    ASSERT_EQ(read->TasksList.size(), 4u);
    const auto* massacre = dynamic_cast<const MassacreTaskBuyItem*>(read->TasksList[0].get());
    ASSERT_TRUE(massacre);
    EXPECT_EQ(massacre->RequiredVictimsCount, 3);
    // The test sets no mark type on the node, so this value has to come with the kind of task.
    EXPECT_EQ(massacre->MarksTypeNPC, kKillMarkType);
    EXPECT_TRUE(dynamic_cast<const ReachPointTaskBuyTask*>(read->TasksList[1].get()));
    const auto* drive = dynamic_cast<const DriveToPointBuyCarTask*>(read->TasksList[2].get());
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->PointRadius, 6);
    EXPECT_TRUE(dynamic_cast<const FinishDrivingBuyTask*>(read->TasksList[3].get()));
}

TEST_F(QuestNodesTest, TheTutorialsNodesMakeTheirOwnKindsThroughTheList) {
    QwestNode& quest = Quest(*container, "Tutorial");
    auto& walk = Task<Moving_TutorialTaskNode>(quest, "Walk");
    walk.PointPosition = container->CreateChild("Gate", {4, 0, 8});
    walk.AdditionalPointRadius = 1.5f;
    walk.checkingEffect = true;
    auto& drive = Task<DrivingCarTaskNode>(quest, "Drive");
    // This node gets no PointPosition, so its own place has to differ from the default to show
    // that it is used.
    drive.Host().SetPosition({-3, 0, 2});
    drive.objectHightLightType = ObjectHightLight_Type::btnIncreaseSpeed;
    Task<OpenCarTaskNode>(quest, "Car");
    Task<Shooting_TutorialTaskNode>(quest, "Fight");

    const Quests quests = Export();
    const auto& tasks = quests.at(0)->TasksList;
    ASSERT_EQ(tasks.size(), 4u);
    // The reference casts throw if the kind is wrong, which ends the test before any field is
    // read. The last two tasks are checked for their kind by pointer.
    const auto& walked = dynamic_cast<const Moving_TutorialTask&>(*tasks[0]);
    EXPECT_EQ(walked.PointPosition, Vec3(4, 0, 8));
    EXPECT_FLOAT_EQ(walked.AdditionalPointRadius, 1.5f);
    EXPECT_TRUE(walked.checkingEffect);
    const auto& driven = dynamic_cast<const DrivingCarTask&>(*tasks[1]);
    EXPECT_EQ(driven.PointPosition, Vec3(-3, 0, 2)) << "without a point, the node's own place";
    EXPECT_EQ(driven.objectHightLightType, ObjectHightLight_Type::btnIncreaseSpeed);
    EXPECT_TRUE(dynamic_cast<const OpenCarTask*>(tasks[2].get()));
    EXPECT_TRUE(dynamic_cast<const Shooting_TutorialTask*>(tasks[3].get()));
    EXPECT_EQ(tasks[3]->TaskText, "Fight");
}

}  // namespace
}  // namespace game
