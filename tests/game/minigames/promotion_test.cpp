/*
 * Tests the promotion strip, the full-screen house ads and the device check on a UI canvas with
 * simulated time. The strip moves through four states: hidden, sliding in, shown and sliding out,
 * driven by real time, a tap or a direct switch of state. A house ad takes a callback and reports
 * its result there, while faults in the setup are looked for among the logged errors.
 */
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/minigames/promotion/cross_promotion.h"
#include "game/minigames/promotion/house_ads.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

using engine::Object;
using State = CrossPromotionPanelState;

/// A strip 100 high at the top of the screen, promoting every 5 minutes for 7 seconds.
class Promotion : public test::UiTest {
protected:
    // The config and the label are assigned before frames are run, since the panel checks them
    // when it starts. An empty link makes the config incomplete.
    CrossPromotionPanel& Strip(std::string link = "https://example.invalid/game") {
        auto& config = engine::Asset::Create<CrossPromoConfig>();
        config.ShowPromo = true;
        config.GameIconSprite = engine::Asset::Create<engine::Sprite>();
        config.PromoLink = std::move(link);
        Object& strip = canvas_->CreateChild("Promo");
        strip.Add<engine::Widget>().ExtraSize = {0, 100};
        auto& panel = strip.Add<CrossPromotionPanel>();
        panel.config = config;
        panel.textComponent = strip.Add<engine::Label>();
        RunFrames();
        return panel;
    }

    // The strip is 100 high and hangs from the top edge: an offset of 50 puts it wholly above the
    // screen, -50 wholly on it.
    static float Y(const CrossPromotionPanel& panel) { return panel.Host().Get<engine::Widget>().Offset().y; }
};

TEST_F(Promotion, TheStripWaitsSlidesInStaysAndSlidesOutOnRealTimeAlsoWhilePaused) {
    CrossPromotionPanel& panel = Strip();
    EXPECT_EQ(panel.textComponent->Text, "Try our new game");
    // With the time scale at 0 scaled time stands still, so any progress below comes from real
    // time.
    engine::Time::SetScale(0);
    // The waits add up. At 299 seconds the strip is hidden; at 300.5 it is halfway through its
    // one-second slide, near 0; at 301.1 it is shown. Seven seconds of display end at about 308,
    // so at 308.1 it has gone a tenth of the way out, near -40, and by 309.1 it is hidden.
    const struct {
        float after;
        State state;
        float y;
    } steps[] = {
        {299, State::IsHidden, 50},     {1.5f, State::IsGoingToShow, 0}, {0.6f, State::IsShown, -50},
        {7, State::IsGoingToHide, -40}, {1, State::IsHidden, 50},
    };
    for (const auto& [after, state, y] : steps) {
        RunSeconds(after);
        EXPECT_EQ(panel.CurrentState(), state) << after;
        // The tolerance of 4 absorbs the few frames by which a step can fall early or late.
        EXPECT_NEAR(Y(panel), y, 4) << after;
    }
}

TEST_F(Promotion, ATapWhileSlidingInOpensTheLinkAndSlidesOutFromFullyShown) {
    CrossPromotionPanel& panel = Strip();
    panel.SwitchState(State::IsGoingToShow);
    // Less than a third of the slide has passed, so a position of -50 after the tap can only come
    // from jumping to fully shown.
    RunSeconds(0.3f);
    panel.GoToLink();
    EXPECT_TRUE(log_.Contains("https://example.invalid/game"));
    RunFrames();
    EXPECT_EQ(panel.CurrentState(), State::IsGoingToHide);
    EXPECT_NEAR(Y(panel), -50, 4);
    // Asking to hide during the slide out must not start it again: 1.1 seconds later the strip is
    // gone.
    panel.HidePromo();
    RunSeconds(1.1f);
    EXPECT_EQ(panel.CurrentState(), State::IsHidden);
}

TEST_F(Promotion, AnIncompleteConfigSwitchesTheStripOffAndSaysWhatIsMissing) {
    CrossPromotionPanel& panel = Strip("");
    EXPECT_FALSE(panel.Host().IsActive());
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("PromoLink is missing")));
}

TEST_F(Promotion, AHouseAdClosesOnlyAfterFiveSecondsAndReportsSkipped) {
    Object& pages = canvas_->CreateChild("HouseAds");
    pages.SetActive(false);
    std::vector<Ref<OfflineAdsFullscreen>> ads;
    for (int i = 0; i < 2; ++i) {
        Object& page = pages.CreateChild("Ad");
        auto& ad = page.Add<ExternalLinkFullscreen>();
        ad.CloseButton = page.CreateChild("Close");
        ads.push_back(ad);
    }
    std::vector<AdsResult> results;
    ads[1]->ShowAd({canvas_.Get(), [&](AdsResult result) { results.push_back(result); }});
    // 4.8 and then 5.2 seconds in all lie on either side of the five that the close button waits.
    RunSeconds(4.8f);
    EXPECT_FALSE(ads[1]->CloseButton->IsActive());
    RunSeconds(0.4f);
    ASSERT_TRUE(ads[1]->CloseButton->IsActive());
    ads[1]->CloseButtonClick();
    ads[1]->CloseButtonClick();
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Skipped}) << "reported once";
    EXPECT_FALSE(ads[1]->Host().IsActive());
}

TEST_F(Promotion, AHouseAdWithoutACloseButtonIsRefusedWithOneError) {
    // One page is asked to show, the other stands open from the start.
    Object& asked = canvas_->CreateChild("Ad");
    // Inactive, so this page does nothing until ShowAd is called; the other one starts by itself.
    asked.SetActive(false);
    auto& ad = asked.Add<OfflineAdsFullscreen>();
    Object& open = canvas_->CreateChild("OpenAd");
    auto& standing = open.Add<OfflineAdsFullscreen>();

    std::vector<AdsResult> results;
    ad.ShowAd({canvas_.Get(), [&](AdsResult result) { results.push_back(result); }});
    // Six seconds outlast the wait for the close button, so a late second report or error would
    // show up too.
    RunSeconds(6);
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Failed});
    EXPECT_FALSE(asked.IsActive());
    EXPECT_FALSE(standing.IsEnabled());
    const auto refused = testing::HasSubstr("has no close button");
    EXPECT_THAT(Errors(), testing::ElementsAre(refused, refused));
}

TEST_F(Promotion, OnlyACapableDeviceGetsTheAdObject) {
    // Both limits must be met: 2048 of memory with 4 processors is just enough, and one less of
    // either fails even when the other is ample.
    const struct {
        int memory, processors;
        bool capable;
    } devices[] = {{2048, 4, true}, {2048, 3, false}, {2047, 8, false}};
    for (const auto& [memory, processors, capable] : devices) {
        EXPECT_EQ(DevicesRestrictor::IsCapable(memory, processors), capable) << memory << " " << processors;
    }
}

}  // namespace
}  // namespace game
