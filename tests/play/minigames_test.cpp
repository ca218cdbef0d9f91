/*
 * Plays the casino mini-games and the promotion ads through taps, keys and touches, then compares
 * what the screen shows with the managers' own state. Each gambling test starts the game, sets the
 * wallet to 1000 and walks into a zone, because the HUD button that opens a game appears only
 * after that walk. Expected payouts are worked out from the game's own prize tables, so the tests
 * hold whichever way a spin or a hand falls. The screenshot helper ends in English, which the text
 * checks after it rely on.
 */
#include <set>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/localization/localization_manager.h"
#include "game/minigames/gamble/minigame_entry.h"
#include "game/minigames/poker/video_poker.h"
#include "game/minigames/promotion/cross_promotion.h"
#include "game/minigames/promotion/house_ads.h"
#include "game/minigames/slots/slot_machine.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::FindObject;

/// The casino corner as a player meets it: walked into, its games opened from the HUD and played by tapping.
class MiniGames : public test::Playthrough {
protected:
    // Returns a reference to the live text of the first label under the path, so a caller that
    // edits it must take a copy first. The object and the label must both exist.
    static const std::string& TextOf(std::string_view path) {
        return FindObject(path)->FindInChildren<engine::Label>()->Text;
    }
    // Reads the button's flag alone and says nothing about whether the button is on screen;
    // IsShown answers that.
    static bool Usable(std::string_view path) { return FindObject(path)->Get<engine::Button>().Interactable; }

    /// Walks into the zone, and opens its game from the HUD.
    void Enter(std::string_view zone, std::string_view button) {
        // Starts 2.5 units behind the zone and walks forward, so the zone is entered by movement
        // as in play. This also lets a test go from one zone to the other without walking back.
        const Vec3 place = FindObject(fmt::format("GambleZones/{}", zone))->Position();
        The<Player>().Host().SetPose(place + Vec3::Back() * 2.5f, {});
        KeyDown(engine::Key::W);
        const bool shown = WaitUntil([&] { return IsShown(fmt::format("GambleButtons/{}", button)); }, 3);
        // The key goes up before the assertion, since a failed ASSERT returns at once and would
        // leave the hero walking.
        KeyUp(engine::Key::W);
        ASSERT_TRUE(shown);
        Wait(0.2f);
    }

    void ShootInBothLanguages(const std::string& name) {
        Wait(0.2f);
        for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
            LocalizationManager::Instance()->ChangeLanguage(language);
            Wait(0.1f);
            Screenshot(fmt::format("{}-{}", name, engine::EnumName(language)));
        }
        // Later checks compare English strings such as "Bet 10", so the language must not stay on
        // the last one photographed.
        LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
        Wait(0.1f);
    }
};

TEST_F(MiniGames, TheSlotZoneShowsItsButtonAndASpinPaysItsBetAndItsPrize) {
    Start();
    PlayerInfoManager::SetMoney(1000);
    Enter("Slots", "Slots");
    EXPECT_EQ(FindObject("GambleButtons/Slots")->Children().back()->Get<engine::Image>().Sprite,
              MinigameManager::Instance()->miniGames[0].sprite);
    ShootInBothLanguages("slots-zone");
    // The sign over the spot chases its bulbs through every frame of its sheet.
    auto& sign = FindObject("GambleZones/Slots/Marquee")->Get<engine::MeshRenderer>();
    // Distinct texture offsets seen so far. A scale of 0.25 by 0.5 cuts the sheet into 4 columns
    // and 2 rows, hence 8 frames; repeats do not grow the set.
    std::set<std::pair<float, float>> frames;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const Vec2 offset = sign.Overrides.Slot().Offset;
            frames.insert({offset.x, offset.y});
            return frames.size() == 8;
        },
        2));
    EXPECT_EQ(sign.Overrides.Slot().Scale, Vec2(0.25f, 0.5f));

    Tap("GambleButtons/Slots");
    ASSERT_TRUE(IsShown("SlotsPage"));
    EXPECT_EQ(TextOf("SlotsPage/Wallet/Money"), "1000");
    // The page opens with no bet placed. The label names the bet that the next tap would place,
    // not the current one.
    EXPECT_FALSE(Usable("SlotsPage/Spin"));
    EXPECT_EQ(TextOf("SlotsPage/BetStep/Label"), "Bet 10");
    ShootInBothLanguages("slots-page");

    // The first tap bets 10 and the second 50, after which the label offers 100. The spin
    // therefore takes 50, and 1000 becomes 950.
    Tap("SlotsPage/BetStep");
    Tap("SlotsPage/BetStep");
    EXPECT_EQ(TextOf("SlotsPage/BetStep/Label"), "Bet 100");
    ASSERT_TRUE(Usable("SlotsPage/Spin"));
    Tap("SlotsPage/Spin");
    EXPECT_EQ(PlayerInfoManager::Money(), 950);
    // While the reels turn, the bet can't change, a second spin can't start and the page can't be
    // left.
    EXPECT_FALSE(Usable("SlotsPage/BetStep") || Usable("SlotsPage/Spin") || Usable("SlotsPage/BetMax"));
    EXPECT_FALSE(IsShown("SlotsPage/Back"));
    Wait(0.3f);
    ShootInBothLanguages("slots-spinning");

    const auto& machine = The<UiSlotMachine>();
    const auto& table = SlotCombinationManager::Instance();
    ASSERT_TRUE(WaitUntil([] { return IsShown("SlotsPage/Result"); }, 5));
    // Built only once the result shows, when the reels' final slots are settled.
    const SlotCombination result(machine.totalSlots);
    int prize = 0;
    for (const auto& row : table.winCombinations) {
        if (row.slotCombination.Equals(&result)) {
            // Prizes are indexed by bet step: the bet of 50 is the second step, so index 1. The
            // first matching row decides, and with no match the prize stays 0.
            prize = row.prizes[1];
            break;
        }
    }
    EXPECT_EQ(PlayerInfoManager::Money(), 950 + prize);
    EXPECT_EQ(TextOf("SlotsPage/Result"), prize ? fmt::format("You win {} money!", prize) : "No luck this time");
    // A reel must come to rest exactly on its target: the panel's height is minus the slot's id,
    // so id 3 rests at -3. The cast is unchecked and needs each reel to be a UiReelRotation.
    for (const Ref<SlotReel>& reel : machine.reels) {
        EXPECT_EQ(static_cast<const UiReelRotation&>(*reel).scrollingPanel->Host().LocalPosition().y,
                  -reel->GetTargetSlot()->id);
    }
    ShootInBothLanguages("slots-result");

    Tap("SlotsPage/Back");
    Press(engine::Key::S, 1.5f);
    EXPECT_FALSE(IsShown("GambleButtons/Slots")) << "walking out takes the button away";
    EXPECT_FALSE(IsShown("SlotsPage"));
    EXPECT_TRUE(WaitUntil(
        [&] {
            // A copy, because everything but the digits is stripped from it before the comparison.
            // The check is polled for up to a second, as the HUD may follow the wallet late.
            std::string digits = TextOf("Money/Amount");
            std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
            return digits == std::to_string(950 + prize);
        },
        1))
        << "the HUD's wallet agrees";
}

TEST_F(MiniGames, StoppingASpinPaysOnceAndStoppingWithoutOnePaysNothing) {
    Start();
    PlayerInfoManager::SetMoney(1000);
    Enter("Slots", "Slots");
    Tap("GambleButtons/Slots");
    Tap("SlotsPage/BetMax");
    Tap("SlotsPage/Spin");
    // Lets the reels get under way, so that the stop cuts a running spin short.
    Wait(0.5f);
    Tap("SlotsPage/Stop");
    ASSERT_TRUE(IsShown("SlotsPage/Result"));
    // The button is hidden by a zero scale, so the check reads its scale.
    EXPECT_EQ(FindObject("SlotsPage/Stop")->LocalScale(), Vec3()) << "the stop button goes with the result";
    // Includes the prize, if there was one, so the test needs no particular outcome.
    const int paid = PlayerInfoManager::Money();
    // Leaves time for a second payout, such as one from the reels' own end, to show itself.
    Wait(4);
    EXPECT_EQ(PlayerInfoManager::Money(), paid) << "one result, one payout";

    // Reopening the page gives one with no spin under way, where a stop must leave the wallet
    // alone.
    Tap("SlotsPage/Back");
    Tap("GambleButtons/Slots");
    Tap("SlotsPage/Stop");
    Wait(0.5f);
    EXPECT_EQ(PlayerInfoManager::Money(), paid);
}

TEST_F(MiniGames, PokerDealsFaceDownThenHoldsAndDrawsWithoutASecondBet) {
    Start();
    PlayerInfoManager::SetMoney(1000);
    Enter("Poker", "Poker");
    Tap("GambleButtons/Poker");
    ASSERT_TRUE(IsShown("PokerPage"));
    ShootInBothLanguages("poker-page");
    Tap("PokerPage/BetStep");
    Tap("PokerPage/Spin");
    EXPECT_EQ(PlayerInfoManager::Money(), 990);
    EXPECT_TRUE(IsShown("PokerPage/Table/Card0/Back"));
    Tap("PokerPage/Table/Card0");
    EXPECT_FALSE(IsShown("PokerPage/Table/Card0/Held")) << "a face-down card ignores clicks";
    Wait(0.2f);
    ShootInBothLanguages("poker-dealing");

    // Cards can be held only once they are face up, so the taps below wait for the first card to
    // turn.
    ASSERT_TRUE(WaitUntil([] { return !IsShown("PokerPage/Table/Card0/Back"); }, 2));
    EXPECT_TRUE(Usable("PokerPage/Spin"));
    // The bet is fixed between the deal and the draw, while the same Spin button now stands for
    // the draw.
    EXPECT_FALSE(Usable("PokerPage/BetStep"));
    Tap("PokerPage/Table/Card1");
    Tap("PokerPage/Table/Card3");
    const auto& shuffle = The<Videopoker>().randomCards;
    const int heldRank = FindObject("PokerPage/Table/Card1")->Get<Card>().rank;
    // One shuffle serves both the deal and the draw: five cards are dealt, and the replacement for
    // table position 0 is the one at index 5. Both ranks are read before the draw changes the
    // table.
    const int replaced = shuffle[5 + 0]->rank;
    ShootInBothLanguages("poker-held");

    Tap("PokerPage/Spin");
    EXPECT_EQ(PlayerInfoManager::Money(), 990) << "the draw takes no bet";
    ASSERT_TRUE(WaitUntil([] { return IsShown("PokerPage/Result"); }, 3));
    EXPECT_EQ(FindObject("PokerPage/Table/Card1")->Get<Card>().rank, heldRank);
    EXPECT_EQ(FindObject("PokerPage/Table/Card0")->Get<Card>().rank, replaced);
    const CardCombinationManager& prizes = *CardCombinationManager::Instance();
    const bool won = The<VideoPockerManager>().GetCurrentGambleState() == GambleState::Win;
    // One tap on the bet means the first step, so index 0 here. The winning combination is read
    // only after a win.
    EXPECT_EQ(PlayerInfoManager::Money(), 990 + (won ? prizes.GetCurrentWinnerCombination().prizes[0] : 0));
    ShootInBothLanguages("poker-result");
}

TEST_F(MiniGames, LeavingOneGameForTheOtherResetsTheBetAndBuildsEachPayTableOnce) {
    Start();
    PlayerInfoManager::SetMoney(1000);
    Enter("Slots", "Slots");
    Tap("GambleButtons/Slots");
    Tap("SlotsPage/BetMax");
    // The count after the first opening is the baseline; a table built again on the second opening
    // would hold more rows.
    const size_t rows = FindObject("SlotsPage/PayTable/Rows")->Children().size();
    Tap("SlotsPage/Back");
    Enter("Poker", "Poker");
    Tap("GambleButtons/Poker");
    // The slots were left at their highest bet, so a bet shared between the games would make this
    // button usable.
    EXPECT_FALSE(Usable("PokerPage/Spin")) << "no bet carried over";
    EXPECT_EQ(TextOf("PokerPage/BetStep/Label"), "Bet 10");
    EXPECT_EQ(FindObject("PokerPage/PayTable/Rows")->Children().size(), 9u);
    Tap("PokerPage/Back");
    Enter("Slots", "Slots");
    Tap("GambleButtons/Slots");
    Wait(0.1f);
    EXPECT_EQ(FindObject("SlotsPage/PayTable/Rows")->Children().size(), rows);
    EXPECT_EQ(FindObject("SlotsPage/PayTable/Bets")->Children().size(), 1u);
}

TEST_F(MiniGames, TheSameSeedAndTapsGiveTheSameReelsAndCards) {
    std::vector<int> runs[2];
    for (std::vector<int>& run : runs) {
        // Each run starts from the same seed and ends with Quit, so the second cannot go on from
        // the first one's random state.
        Start({.Seed = 7});
        PlayerInfoManager::SetMoney(1000);
        Enter("Slots", "Slots");
        Tap("GambleButtons/Slots");
        Tap("SlotsPage/BetStep");
        Tap("SlotsPage/Spin");
        Tap("SlotsPage/Stop");
        for (const Ref<Slot>& slot : The<UiSlotMachine>().totalSlots) run.push_back(slot->id);
        Tap("SlotsPage/Back");
        Enter("Poker", "Poker");
        Tap("GambleButtons/Poker");
        Tap("PokerPage/BetStep");
        Tap("PokerPage/Spin");
        // Records the whole shuffled deck, not just the hand. Rank and suit fold into one number,
        // so rank 5 with suit 2 gives 22; the numbers stay distinct while suits lie between 0 and
        // 3.
        for (const Ref<Card>& card : The<Videopoker>().randomCards)
            run.push_back(card->rank * 4 + static_cast<int>(card->suit));
        Quit();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(MiniGames, TheCarouselSwipesToEitherGameAndOpensIt) {
    Start();
    PlayerInfoManager::SetMoney(1000);
    Enter("Slots", "Slots");
    Tap("GambleButtons/Slots");
    Tap("SlotsPage/Back/AllGames");
    ASSERT_TRUE(IsShown("MiniGamesPage"));
    EXPECT_FALSE(IsShown("SlotsPage"));
    Wait(1);
    ShootInBothLanguages("carousel-slots");

    // Drags one finger in 11 touches, 0.02 seconds apart: for -300 the offsets run 0, -30, -60 and
    // so on to -300. The wait after the lift lets the carousel settle on a pan before its id is
    // read.
    const auto swipe = [&](float dx) {
        const Vec2 from = CentreOf("MiniGamesPage/Carousel");
        for (int step = 0; step <= 10; ++step) {
            Touch(0, from + Vec2{dx * step / 10, 0});
            Wait(0.02f);
        }
        Lift(0);
        Wait(1.5f);
    };
    // Dragging left brings in the next pan, and dragging right goes back to the one before.
    swipe(-300);
    EXPECT_EQ(The<MiniGamesManager>().selectedPanId, 1);
    ShootInBothLanguages("carousel-poker");
    Tap("Content/Poker/Play");
    EXPECT_FALSE(IsShown("MiniGamesPage"));
    EXPECT_TRUE(IsShown("PokerPage"));

    Tap("PokerPage/Back/AllGames");
    Wait(0.5f);
    swipe(300);
    EXPECT_EQ(The<MiniGamesManager>().selectedPanId, 0);
    Tap("Content/Slots/Play");
    EXPECT_TRUE(IsShown("SlotsPage"));
}

TEST_F(MiniGames, ThePromotionStripSlidesInAndATapOpensItsLinkAndAHouseAdReportsItsClose) {
    Start();
    auto& strip = The<CrossPromotionPanel>();
    Wait(0.5f);
    EXPECT_EQ(strip.CurrentState(), CrossPromotionPanelState::IsHidden);
    // Screen height grows upwards, so a strip that slides down from above the screen ends with a
    // smaller value than this.
    const float hiddenTop = ScreenRectOf("CrossPromo").Min().y;
    strip.SwitchState(CrossPromotionPanelState::IsGoingToShow);  // as when its minutes have passed
    Wait(1.2f);
    EXPECT_EQ(strip.CurrentState(), CrossPromotionPanelState::IsShown);
    EXPECT_LT(ScreenRectOf("CrossPromo").Min().y, hiddenTop) << "it came down onto the screen";
    ShootInBothLanguages("promotion-strip");
    Tap("CrossPromo");
    // Opening the link leaves its address in the log, which is where the test looks for it.
    EXPECT_TRUE(log_.Contains("https://example.invalid/"));
    Wait(1.2f);
    EXPECT_EQ(strip.CurrentState(), CrossPromotionPanelState::IsHidden);

    // The poster is inactive until an ad is shown, so the search has to include inactive objects.
    auto& poster = *engine::FindInScenes<ExternalLinkFullscreen>(engine::Search::IncludeInactive);
    // A list rather than a single value, so that a close reported twice would fail the final
    // comparison.
    std::vector<AdsResult> results;
    poster.ShowAd({&poster, [&](AdsResult result) { results.push_back(result); }});
    Wait(1);
    // The close button is held back at first: it is absent after one second, and tapped only after
    // a further wait of over four.
    EXPECT_FALSE(IsShown("LinkPoster/Close"));
    ShootInBothLanguages("house-ad");
    Wait(4.2f);
    Tap("LinkPoster/Close");
    EXPECT_FALSE(IsShown("HouseAds/LinkPoster"));
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Skipped});
}

}  // namespace
}  // namespace game
