/*
 * Works the panel that turns gems into money and the calculator behind it. Open sets the gem
 * balance, wires a panel to a slider, buttons and labels, and switches it on. The slider counts
 * steps, and its maximum is the number of whole steps the balance pays for. Exchanging changes the
 * shared wallet, and the panel then follows the new balance.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/economy/exchange/exchange_config.h"
#include "game/economy/exchange/exchange_currency.h"
#include "game/economy/exchange/exchange_view_controller.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// One step costs currencyCount gems and brings rate in money, before any bonus.
ExchangeCurrency& Calculator(int currencyCount, int rate) {
    auto& config = engine::Asset::Create<ExchangeConfig>();
    config.currencyCount = currencyCount;
    config.rate = rate;
    auto& calculator = engine::Asset::Create<ExchangeCurrency>();
    calculator.m_Config = config;
    return calculator;
}

class Exchange : public test::EngineTest {
protected:
    using Object = engine::Object;

    /// A panel of gems for money, opened on that balance.
    ExchangeViewController& Open(int gems, int currencyCount = 1, int rate = 100) {
        // The balance is set before the panel wakes, so its first slider range already fits it.
        wallet_.SetInfoValue(PlayerInfoType::Gems, gems);
        Object& root = Object::Create("Exchange");
        root.SetActive(false);
        auto& panel = root.Add<ExchangeViewController>();
        panel.m_Processor = Calculator(currencyCount, rate);
        slider_ = root.CreateChild("Slider").Add<engine::Slider>();
        slider_->WholeNumbers = true;
        // The slider has to report its changes to the panel, which works out the amounts and the
        // state of the buttons from them.
        slider_->Changed.Add({&panel, &ExchangeViewController::OnSliderValueChanged});
        panel.m_ExchangeSlider = slider_;
        panel.m_ExchangeButton = exchange_ = root.CreateChild("Exchange").Add<engine::Button>();
        panel.m_PlusButton = plus_ = root.CreateChild("Plus").Add<engine::Button>();
        panel.m_RemainigBonusOutCurrencyLabel = bonus_ = root.CreateChild("Bonus").Add<engine::Label>();
        panel.m_GetVipButton = root.CreateChild("GetVip");
        panel.m_GetGemButton = getGems_ = root.CreateChild("GetGems");
        // Switched on last, when the references above are filled.
        root.SetActive(true);
        return panel;
    }

    // Made with the fixture, so a test can set a VIP level before it calls Open.
    PlayerInfoManager& wallet_ = Make<PlayerInfoManager>();
    Ref<engine::Slider> slider_;
    Ref<engine::Button> exchange_, plus_;
    Ref<engine::Label> bonus_;
    Ref<Object> getGems_;
};

TEST_F(Exchange, StepsSpendGemsForMoneyWithTheVipBonusOnTop) {
    wallet_.SetInfoValue(PlayerInfoType::VipLvL, 2);
    ExchangeViewController& panel = Open(7);
    EXPECT_EQ(slider_->Maximum(), 7);
    EXPECT_FALSE(exchange_->Interactable) << "nothing to exchange at 0 steps";

    panel.Increase();
    panel.Increase();
    panel.Increase();
    // Three steps at 100 each make 300. VIP level 2 adds a fifth, 60, which is shown apart from
    // the main amount and paid along with it.
    EXPECT_EQ(panel.OutCurrency(), 300);
    EXPECT_EQ(panel.OutBonusCurrency(), 60);
    EXPECT_EQ(bonus_->Text, "+60");
    panel.Exchange();
    EXPECT_EQ(PlayerInfoManager::Gems(), 4);
    EXPECT_EQ(PlayerInfoManager::Money(), 360);
    // Gems given away are totalled as a negative number.
    EXPECT_EQ(PlayerInfoManager::TotalExchangedGems(), -3);
    EXPECT_EQ(slider_->Maximum(), 4) << "the range follows the new balance";
    EXPECT_EQ(slider_->Value(), 0);

    // All of the balance: taking the gems shrinks the slider before the money is paid.
    slider_->SetValue(4);
    // The amount must be settled before the gems go, or the shrunken slider would leave nothing to
    // pay. Four steps bring 400 and a bonus of 80.
    panel.Exchange();
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_EQ(PlayerInfoManager::Money(), 360 + 480);
    EXPECT_TRUE(getGems_->IsActive());
    EXPECT_FALSE(slider_->Interactable);
}

TEST_F(Exchange, ABalanceAllowsOnlyWholeStepsAndFollowsRewardsWhileOpen) {
    // At 5 gems a step, 12 gems pay for two steps and leave 2 over. The slider then stands at its
    // maximum, so plus is off.
    ExchangeViewController& panel = Open(12, 5, 100);
    EXPECT_EQ(slider_->Maximum(), 2);
    slider_->SetValue(2);
    EXPECT_FALSE(plus_->Interactable);
    EXPECT_EQ(panel.OutCurrency(), 200);
    EXPECT_FALSE(bonus_->Host().IsActive()) << "no bonus line without VIP";

    // The reward makes 15 gems, enough for a third step, and the open panel takes it up without
    // being opened again.
    wallet_.ChangeInfoValue(PlayerInfoType::Gems, 3, false);
    EXPECT_EQ(slider_->Maximum(), 3);
    EXPECT_TRUE(plus_->Interactable);
}

TEST_F(Exchange, TheStepsForAnAmountRoundUp) {
    const ExchangeCurrency& calculator = Calculator(1, 100);
    // Part of a step costs a whole one, so 101 needs 2 and 250 needs 3; zero and negative amounts
    // need none.
    const std::pair<int, int> cases[] = {{0, 0}, {-5, 0}, {1, 1}, {100, 1}, {101, 2}, {250, 3}};
    for (const auto& [amount, steps] : cases) {
        EXPECT_EQ(calculator.GetCurrencyForSpecificOutCurrencyNumber(amount), steps) << amount;
    }
}

}  // namespace
}  // namespace game
