/*
 * Checks that the quest page makes a row for a quest and copes with a missing row template. The
 * fixture registers one quest first; Page then builds a panel with or without a template, switches
 * it on and runs frames so the rows can be read.
 */
#include "game/ui/menus/quest_panel_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using namespace game;

class QuestPanelManagerTest : public EngineTest {
protected:
    QuestPanelManagerTest() {
        auto quest = std::make_shared<Qwest>(std::vector<std::shared_ptr<BaseTask>>{std::make_shared<BaseTask>()});
        quest->Name = "Harbour";
        quest->Rewards.MoneyReward = 300;
        Make<GameEventManager>("Quests").allQwests.push_back(quest);
    }

    static QuestPanelManager& Page(bool withTemplate) {
        Object& page = Object::Create("Quest page");
        // The page is off while its fields are filled, so the panel does not start with them half
        // set.
        page.SetActive(false);
        auto& panel = page.Add<QuestPanelManager>();
        panel.missionPanel.Content = page.CreateChild("Content").Add<engine::Widget>();
        if (withTemplate) {
            Object& row = page.CreateChild("Row");
            auto& mission = row.Add<Mission>();
            // Of the template's labels only the pay is set, so filling a row must tolerate the
            // others being null.
            mission.moneyCount = row.CreateChild("Money").Add<engine::Label>();
            panel.missionPanel.mission = mission;
        }
        page.SetActive(true);
        RunFrames();
        return panel;
    }
};

TEST_F(QuestPanelManagerTest, EachQuestGetsARowAndAMissingTemplateIsReportedNotFollowed) {
    const QuestPanelManager& page = Page(true);
    ASSERT_EQ(page.RowCount(), 1);
    EXPECT_EQ(page.missionPanel.Content->Host().Child(0).Get<Mission>().moneyCount->Text, "300")
        << "a row without a name label still shows the pay";

    const QuestPanelManager& bare = Page(false);
    EXPECT_EQ(bare.RowCount(), 0);
    // Without a template the page makes no row and the lack is reported once, instead of a null
    // template being followed.
    EXPECT_EQ(Gaps().size(), 1u);
}

}  // namespace
}  // namespace test
