/*
 * Checks the clock behind property income, the stamps that mark when a period began, and the panel
 * that pays out. DataMaster writes a stamp to the profile under the property's name, and
 * DateMaster subtracts the time since then from the period to get the balance. Both take their
 * time from the time service's reply, so tests run a frame after making the clock for the answer
 * to arrive. The panel pays when the balance has reached zero, and paying stamps the property
 * afresh.
 */
#include "engine/services/server_time.h"
#include "engine/services/service_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/properties/data_master.h"
#include "game/economy/properties/date_master.h"
#include "game/economy/properties/interactive_panel_container.h"
#include "game/economy/properties/mark_for_property.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::DateTime;

constexpr std::int64_t kTicksBefore1601 = 504'911'232'000'000'000;
// Tick counts of our time, about 6.4e17, lie far below bit 62, so the mark can be joined to them
// by OR and leaves the count intact.
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;

/// The decimal text of a UTC stamp that far before the moment.
std::string StampBefore(DateTime moment, double seconds) {
    // Engine ticks start at 1601, so the ticks before that year are added to get the count that a
    // stamp holds.
    const auto ticks = moment.Ticks + kTicksBefore1601 - static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond);
    return std::to_string(kUtcKind | ticks);
}

TEST(DateMasterPeriods, ReadWholeDaysAndClockTexts) {
    // A lone number means days, so "2" is 172800 seconds, while "1:02:03.5" is 3600 + 120 + 3.5.
    // Spaces around the text and a leading minus are accepted. "1.5" is refused, as a dot after
    // the days needs a clock time behind it.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12:00:00", 43200},   {"1.00:00:00", 86400}, {"2", 172800},          {" -0:30 ", -1800},
        {"1:02:03.5", 3723.5}, {"", std::nullopt},    {"1:xx", std::nullopt}, {"1.5", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(DateMaster::ParsePeriod(text), seconds) << text;
}

class Properties : public test::EngineTest {};

TEST_F(Properties, TheBalanceIsThePeriodLessTheTimeSinceTheStampAndNeverBelowZero) {
    DateMaster& clock = Make<DateMaster>();
    RunFrames(1);  // past the scene's own question for the time
    EXPECT_EQ(clock.GetBalance("Loft", "1"), std::nullopt);
    const DateTime now = DateTime::From({2024, 3, 1, 12, 0, 0});
    clock.DateTimeNow = now;
    // The time is known now, but without a stamp under that name there is still no balance; that
    // differs from a balance of 0, which means the period is over.
    EXPECT_EQ(clock.GetBalance("Loft", "1"), std::nullopt);

    BaseProfile::StoreValue(StampBefore(now, 3600), "Loft");
    EXPECT_NEAR(*clock.GetDifferenceTime("Loft"), 3600, 1e-6);
    // Two hours less the one since the stamp leave 3600 seconds. With 59:59 the rest would be one
    // second below zero, and it is held at 0.
    EXPECT_NEAR(*clock.GetBalance("Loft", "02:00:00"), 3600, 1e-6);
    EXPECT_EQ(*clock.GetBalance("Loft", "00:59:59"), 0);

    // The server's time runs on by the real clock, paused or not.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(*clock.GetDifferenceTime("Loft"), 3601, 0.1);
    Time::SetScale(1);
}

TEST_F(Properties, TheTimeServiceAnswersFromTheEnginesClockInMillisecondsSince2022) {
    // The reply counts from the start of 2022, so one day later is 86,400,000 milliseconds.
    EXPECT_EQ(engine::ServerTime::ReplyFor(DateTime::From({2022, 1, 2})), R"({"code":200,"message":86400000})");
    const auto reply = engine::ServerTime::Request();
    ASSERT_TRUE(reply->Succeeded());

    DateMaster& clock = Make<DateMaster>();
    RunFrames(1);
    ASSERT_TRUE(clock.DateTimeNow);
    EXPECT_NEAR(clock.DateTimeNow->SecondsSince(engine::Calendar::LocalNow()), 0, 1);
    // The way back gives local time, unlike the UTC count in the reply.
    EXPECT_EQ(DataMaster::UnixTimeStampToDateTime(86'400'000), engine::Calendar::ToLocal(DateTime::From({2022, 1, 2})));
}

TEST_F(Properties, AFailedOrMalformedReplyChangesNeitherClockNorStamp) {
    DateMaster& clock = Make<DateMaster>();
    DataMaster& stamps = Make<DataMaster>();
    RunFrames(1);
    const DateTime before = *clock.DateTimeNow;
    // Gives the stamp a name to be saved under, so that the missing key below is due to the bad
    // replies.
    stamps._propertyName = "Loft";
    // In turn: no text, no time field, a time that is no number, and text that is no JSON. A
    // request that failed outright follows after the loop.
    for (const char* text : {"", "{\"code\":200}", "{\"message\":\"soon\"}", "not json"}) {
        auto reply = std::make_shared<engine::WebRequest>();
        reply->Answer(text);
        clock.StartRoutine(clock.Save(reply));
        stamps.StartRoutine(stamps.Save(reply));
    }
    auto failed = std::make_shared<engine::WebRequest>();
    failed->Fail();
    clock.StartRoutine(clock.Save(failed));
    stamps.StartRoutine(stamps.Save(failed));

    EXPECT_EQ(*clock.DateTimeNow, before);
    EXPECT_FALSE(BaseProfile::HasKey("Loft"));
    EXPECT_TRUE(stamps._listOfProperty.empty());
}

TEST_F(Properties, ANewGameForgetsEveryStamp) {
    DataMaster& stamps = Make<DataMaster>();
    stamps.Stamp("Loft");
    stamps.Stamp("Garage");
    stamps.Stamp("Loft");
    // The second stamp of "Loft" renews its time but adds no second entry, and the list keeps the
    // order of the first stamps.
    EXPECT_EQ(BaseProfile::ResolveArray<std::string>(DataMaster::kSavedPropertyArray),
              (std::vector<std::string>{"Loft", "Garage"}));
    DateMaster& clock = Make<DateMaster>();
    RunFrames(1);
    EXPECT_NEAR(*clock.GetDifferenceTime("Loft"), 0, 1) << "a stamp is the service's time, read back as written";

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // The keys of the stamps go as well as the list that names them, so a new game starts with no
    // period running.
    EXPECT_FALSE(BaseProfile::HasKey("Loft"));
    EXPECT_FALSE(BaseProfile::HasKey("Garage"));
    EXPECT_TRUE(BaseProfile::ResolveArray<std::string>(DataMaster::kSavedPropertyArray).empty());
}

/// A bought property's panel, on a period of two seconds.
class PropertyPanel : public Properties {
protected:
    // The managers come first and the panel wakes last, with its labels, buttons and item in
    // place. The closing frame lets the clock receive the time before a test opens the panel.
    PropertyPanel() {
        Make<PlayerInfoManager>();
        Make<DateMaster>();
        stamps_ = Make<DataMaster>();
        Object& panel = Object::Create("InteractivePanel");
        panel.SetActive(false);
        container_ = panel.Add<InteractivePanelContainer>();
        for (Ref<engine::Label>* text : {&container_->Income, &container_->Price, &container_->Period,
                                         &container_->Description, &container_->NameProperty, &container_->Remaining}) {
            *text = panel.CreateChild("Text").Add<engine::Label>();
        }
        container_->CheckedButton = panel.CreateChild("Collect");
        container_->PricePanel = panel.CreateChild("Price");

        item_ = Make<GameItemProperty>("Loft");
        item_->ShopVariables.Name = "Loft";
        item_->Income = 40;
        item_->Period = "00:00:02";
        place_ = Object::Create("Property");
        place_->Add<MarkForProperty>().GameItemProperty = item_;
        panel.SetActive(true);
        RunFrames(1);
    }

    void Buy() {
        // Passes on whether the price is in gems, so a test that changes gemPrice has to do so
        // before buying. The stamp that follows starts the first period.
        ShopManager::SetBIValue(item_->ID, 1, item_->ShopVariables.gemPrice);
        stamps_->Stamp("Loft");
    }
    void Open() { container_->SetValues(*item_, *place_); }
    bool CanCollect() const { return container_->CheckedButton->IsActive(); }

    using Object = engine::Object;
    Ref<DataMaster> stamps_;
    Ref<InteractivePanelContainer> container_;
    Ref<GameItemProperty> item_;
    Ref<Object> place_;
};

TEST_F(PropertyPanel, IncomeIsCollectedOnceEachPeriod) {
    Buy();
    Open();
    EXPECT_FALSE(CanCollect());
    // Called directly although the button is hidden: the payout checks the period itself and does
    // not rely on the button.
    container_->SetMoney();
    EXPECT_EQ(PlayerInfoManager::Money(), 0) << "not before the period has run out";

    // The panel stays open meanwhile, so it must notice by itself that the two seconds have
    // passed.
    RunSeconds(2.2f);
    EXPECT_TRUE(CanCollect());
    EXPECT_EQ(container_->Remaining->Text, "0:0:0");
    container_->SetMoney();
    // The first call paid 40 and began a new period, so a second one right after it adds nothing.
    container_->SetMoney();
    EXPECT_EQ(PlayerInfoManager::Money(), 40);
    EXPECT_FALSE(CanCollect());

    Open();
    EXPECT_FALSE(CanCollect()) << "collecting started the next period";
    // The remaining time is written without leading zeros, so a full period of two seconds reads
    // "0:0:2".
    EXPECT_EQ(container_->Remaining->Text, "0:0:2");
    container_->SetMoney();
    EXPECT_EQ(PlayerInfoManager::Money(), 40);
}

TEST_F(PropertyPanel, APropertyPricedInGemsPaysGemsAndNothingIsPaidOffline) {
    item_->ShopVariables.gemPrice = true;
    Buy();
    RunSeconds(2.2f);
    Open();
    // The period is over, so the missing network is the one thing that stops the payment.
    engine::ServiceSettings::Current().Online = false;
    container_->SetMoney();
    engine::ServiceSettings::Current().Online = true;
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_FALSE(container_->CurrentProperty) << "no network closes the panel";

    Open();
    // The attempt without a network used nothing up: the income is still due, and it comes in gems
    // because the property was priced in them.
    container_->SetMoney();
    EXPECT_EQ(PlayerInfoManager::Gems(), 40);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
}

}  // namespace
}  // namespace game
