/*
 * Checks the prize wheel's table and three offers: the refill panel, the one-time weapon offer and
 * the currency popup. The wheel is a pure function of angle and coin toss, so it runs without a
 * game; the offers boot a scene first because they work with the player's wallet or panels.
 * Wallet, labels and switched-on state are then compared after each step.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/items/weapon_items.h"
#include "game/quests/rewards/one_time_offer.h"
#include "game/ui/rewards/get_reward_in_game.h"
#include "game/ui/rewards/out_stamina_panel.h"
#include "game/ui/spin/spin_manager.h"
#include "tests/game/ui/rewards/reward_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class OffersTest : public RewardFixture {};

TEST(SpinSectors, EachAngleOfTheTablePaysItsSectorAndTheLinesBetweenPayNothing) {
    const DataReward health{1, RewardType::hp}, money{500, RewardType::money}, gems{50, RewardType::gem};
    // Each row holds an angle, the prize on heads and the prize on tails. The toss matters in one
    // sector, from -60 to -118, which pays money on heads and gems on tails.
    const std::tuple<int, std::optional<DataReward>, std::optional<DataReward>> cases[] = {
        {0, std::nullopt, std::nullopt},
        {-1, health, health},
        {-58, health, health},
        {-59, std::nullopt, std::nullopt},
        {-60, money, gems},
        {-118, money, gems},
        {-120, gems, gems},
        {-200, DataReward{200, RewardType::patron}, DataReward{200, RewardType::patron}},
        {-240, DataReward{1, RewardType::armor}, DataReward{1, RewardType::armor}},
        {-299, std::nullopt, std::nullopt},
        {-358, money, money},
        {-359, std::nullopt, std::nullopt},
    };
    for (const auto& [angle, onHeads, onTails] : cases) {
        EXPECT_EQ(SpinManager::PrizeAt(angle, true), onHeads) << angle;
        EXPECT_EQ(SpinManager::PrizeAt(angle, false), onTails) << angle;
    }

    // Counting a full turn pins the sector widths. On tails, gems cover two sectors of 59 angles,
    // hence 118. The counts add up to 353 of 360, so seven angles pay nothing.
    std::map<RewardType, int> angles;
    for (int angle = -359; angle <= 0; ++angle) {
        if (const auto prize = SpinManager::PrizeAt(angle, false)) ++angles[prize->rewardType];
    }
    // The map sorts by key, so the pairs must stand in the order of the enum's values.
    EXPECT_THAT(angles, ElementsAre(std::pair{RewardType::money, 59}, std::pair{RewardType::gem, 118},
                                    std::pair{RewardType::hp, 58}, std::pair{RewardType::armor, 59},
                                    std::pair{RewardType::patron, 59}));
}

TEST_F(OffersTest, TheOutOfStaminaButtonAnswersOnlyTheLastQuestion) {
    Boot();
    auto& panel = Make<Pn_OutStamina>("Panel");
    panel.contentTxt = AddLabel(panel.Host(), "Text");
    panel.GetItBtn = Make<engine::Button>("GetIt");
    // SetData is called repeatedly on one panel. Each call must replace the button's listener, or
    // one click would answer several questions.
    for (const bool stamina : {true, true, false}) panel.SetData(stamina);
    EXPECT_EQ(panel.GetItBtn->Clicked.ListenerCount(), 1);
    EXPECT_EQ(panel.contentTxt->Text, "You do not have enough HP,\n Do it full now ?");
}

TEST_F(OffersTest, AOneTimeOfferShowsTheDiscountedGemPriceOnlyToWhoCanPayIt) {
    Boot();
    auto& offer = Make<OneTimeOffer>("Offer");
    offer.panel = engine::Object::Create("Panel");
    offer.panel->SetActive(false);
    offer.priceText = AddLabel(offer.Host(), "Price");
    offer.discountText = AddLabel(offer.Host(), "Discount");
    offer.discountPercentage = 30;
    auto& weapon = Make<GameItemWeapon>("Rifle");
    weapon.ID = 77;
    weapon.ShopVariables.price = 100;

    // There are plenty of gems here, so the currency of the price is the only reason left to
    // refuse.
    PlayerInfoManager::SetGems(500);
    offer.OfferItem(weapon);
    EXPECT_FALSE(offer.panel->IsSwitchedOn()) << "an item sold for money is not offered";

    weapon.ShopVariables.gemPrice = true;
    // 100 gems less 30% is 70: with 69 the offer stays shut, with exactly 70 it opens.
    PlayerInfoManager::SetGems(69);
    offer.OfferItem(weapon);
    EXPECT_FALSE(offer.panel->IsSwitchedOn());
    PlayerInfoManager::SetGems(70);
    offer.OfferItem(weapon);
    EXPECT_TRUE(offer.panel->IsSwitchedOn());
    EXPECT_EQ(offer.priceText->Text, "70");
    EXPECT_EQ(offer.discountText->Text, "-30% OFF!");

    offer.MissOut();
    // After the null offer there is nothing to buy, so both calls log an error and leave the panel
    // closed.
    offer.OfferItem(nullptr);
    offer.Buy();
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("Trying to offer null item."),
                                      testing::HasSubstr("Try to buy null item")));
    EXPECT_FALSE(offer.panel->IsSwitchedOn());
}

TEST_F(OffersTest, AClaimedCurrencyOfferPaysItsFixedAmountWhateverItShows) {
    const std::tuple<Reward, int, int> cases[] = {
        {Reward::Money, GetRewardInGame::kMoney, 0},
        {Reward::Gem, 0, GetRewardInGame::kGems},
        {Reward::Bullet, 0, 0},
    };
    for (const auto& [kind, money, gems] : cases) {
        Boot();
        auto& offers = Make<GetRewardInGame>("Offers");
        offers.PopupItem = engine::Object::Create("Popup");
        // The test compares differences, so it does not matter what the wallet holds after
        // booting.
        const int moneyBefore = PlayerInfoManager::Money(), gemsBefore = PlayerInfoManager::Gems();
        offers.Item(kind);
        EXPECT_EQ(PlayerInfoManager::Money() - moneyBefore, money) << engine::EnumName(kind);
        EXPECT_EQ(PlayerInfoManager::Gems() - gemsBefore, gems) << engine::EnumName(kind);
        // The popup closes for bullets too, although they add to neither currency.
        EXPECT_FALSE(offers.PopupItem->IsSwitchedOn());
    }
}

}  // namespace
}  // namespace game
