/*
 * Checks that the credits page lists stations with their tracks when it is shown and empties the
 * list when it is hidden. The test builds a page that is switched off, gives it a station list and
 * two row templates, switches it on and reads the labels of the rows under Content.
 */
#include "game/ui/menus/credits_manager.h"

#include "engine/base/utf8.h"
#include "engine/content/resources.h"
#include "engine/ui/label.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/world/sound/music_list.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using namespace game;

class CreditsManagerTest : public EngineTest {
protected:
    static Ref<BonusInfoPrimitive> Row(const std::string& name) {
        Object& row = Object::Create(name);
        auto& view = row.Add<BonusInfoPrimitive>();
        // The label sits on the row object itself, because the test looks it up there on the rows
        // the page creates.
        view.m_Label = row.Add<engine::Label>();
        row.SetActive(false);
        return view;
    }

    static Ref<engine::SoundClip> Clip(const std::string& path) {
        auto& clip = Asset::Create<engine::SoundClip>();
        engine::Resources::Publish(path, clip);
        return clip;
    }
};

TEST_F(CreditsManagerTest, EachStationWithMusicHeadsItsTracksAndTheListGoesWhenHidden) {
    auto& stations = Asset::Create<MusicList>();
    stations.Add({"Night Drive", nullptr, {Clip("Music/Highway"), Clip("Music/Neon")}});
    stations.Add({"Silence", nullptr, {}});
    stations.Add({"Harbour", nullptr, {Clip("Music/Gulls")}});

    Object& page = Object::Create("Credits");
    // Filling the list is tied to the page being switched on, so it stays off until the stations
    // and templates are set.
    page.SetActive(false);
    auto& credits = page.Add<CreditsManager>();
    credits.m_StationList = stations;
    credits.m_Content = page.CreateChild("Content");
    credits.m_StationViewObject = Row("Station");
    credits.m_TrackViewObject = Row("Track");
    page.SetActive(true);

    std::vector<std::string> shown;
    for (const auto& row : credits.m_Content->Children()) shown.push_back(row->Get<engine::Label>().Text);
    // Station names are put in capitals, tracks show the last part of their resource path, and a
    // station without clips gets no heading.
    EXPECT_THAT(shown, testing::ElementsAre("NIGHT DRIVE", "Highway", "Neon", "HARBOUR", "Gulls"));

    page.SetActive(false);
    // The rows are counted a frame after hiding, not at once.
    RunFrames(1);
    EXPECT_EQ(credits.m_Content->ChildCount(), 0);
}

}  // namespace
}  // namespace test
