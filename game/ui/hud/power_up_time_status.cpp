/*
 * Shows the running power-ups as a strip of pooled rows. The panel's Check, called on enable and
 * then by its ticker, compares the map of rows with StuffManager's active list, gives back the
 * rows of those that ended, fetches rows for new ones and resizes the strip. Between checks each
 * row counts down by itself every frame from the time Init gave it, and corrects itself against
 * the power-up's own count.
 */
#include "game/ui/hud/power_up_time_status.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "engine/ui/widget.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/localization/localization_manager.h"
#include "game/ui/tooltip/ui_descriptor.h"

namespace game {
namespace {

// Seconds
constexpr float kGreatestDrift = 4;
constexpr float kTooltipTime = 3;
constexpr int kMinute = 60;

}  // namespace

ENGINE_TYPE(PowerUpTimeStatusItem);
ENGINE_TYPE(PowerUpTimeStatusPanel);

void PowerUpTimeStatusItem::Describe(Description<PowerUpTimeStatusItem>& type) {
    type.Field("ShowedImage", &PowerUpTimeStatusItem::ShowedImage)
        .Field("Filler", &PowerUpTimeStatusItem::Filler)
        .Field("TimerText", &PowerUpTimeStatusItem::TimerText)
        .Field("ShowDescriptionOnClick", &PowerUpTimeStatusItem::ShowDescriptionOnClick);
}

void PowerUpTimeStatusItem::Init(GameItemPowerUp& powerUp) {
    use_ = {.PowerUp = powerUp, .RemainingTime = static_cast<float>(powerUp.RemainingDuration)};
    ShowedImage->Sprite = powerUp.ShopVariables.ItemIcon;
}

void PowerUpTimeStatusItem::OnFrame() {
    // A pooled row has no power-up between DeInit and the next Init.
    if (!use_.PowerUp) return;
    const auto counted = static_cast<float>(use_.PowerUp->RemainingDuration);
    use_.RemainingTime -= Time::Delta();
    // The row's own clock gives way only when it is more than 4 seconds off. With 30 counted, 27.5
    // stays and goes on smoothly, while 25.5 jumps to 30.
    if (std::abs(use_.RemainingTime - counted) > kGreatestDrift) use_.RemainingTime = counted;

    const int seconds = WholeSeconds();
    // From 60 seconds on, only whole minutes are shown, rounded down: 125 reads "2m", 59 reads
    // "59" and 7 reads "07".
    TimerText->Text = seconds >= kMinute ? fmt::format("{}m", seconds / kMinute) : fmt::format("{:02}", seconds);
    // The fill is the share already spent: 15 seconds left of 60 give 1 - 0.25 = 0.75.
    Filler->Fill = 1 - engine::InverseLerp(0, static_cast<float>(use_.PowerUp->Duration), use_.RemainingTime);
}

void PowerUpTimeStatusItem::OnPointerClick(const engine::Pointer&) {
    if (!ShowDescriptionOnClick || !use_.PowerUp) return;
    // The tooltip shows what it is given, so the description is translated here.
    const std::string text =
        fmt::format("{} ({:02}:{:02})", LocalizationManager::Translated(use_.PowerUp->ShopVariables.Description),
                    WholeSeconds() / kMinute, WholeSeconds() % kMinute);
    // The text was built at the click, so its time is that of the click: 125 seconds left read
    // "(02:05)".
    UIDescriptor::Instance()->ShowInfo(Host().Get<engine::Widget>(), text, kTooltipTime);
}

void PowerUpTimeStatusPanel::Describe(Description<PowerUpTimeStatusPanel>& type) {
    type.Field("ContentContainer", &PowerUpTimeStatusPanel::ContentContainer)
        .Field("StatusItemPrefab", &PowerUpTimeStatusPanel::StatusItemPrefab)
        .Field("GridLayoutGroup", &PowerUpTimeStatusPanel::GridLayoutGroup)
        .Field("AdditionalAspectRatio", &PowerUpTimeStatusPanel::AdditionalAspectRatio)
        .Field("MaxShowedItemsCount", &PowerUpTimeStatusPanel::MaxShowedItemsCount)
        .Field("MinRemainingDurationToShow", &PowerUpTimeStatusPanel::MinRemainingDurationToShow);
}

void PowerUpTimeStatusPanel::Check() {
    // Ended power-ups leave first, which frees their places for the loop below. With a limit of 3
    // and one of three ended, a new one gets its row in this same pass. The row goes to the pool
    // before the entry that refers to it is erased.
    std::erase_if(items_, [](const auto& entry) {
        const bool isOver = !engine::Contains(StuffManager::ActivePowerUps(), entry.first);
        if (isOver) PoolManager::Instance()->ReturnToPool(entry.second);
        return isOver;
    });

    for (const Ref<GameItemPowerUp>& powerUp : StuffManager::ActivePowerUps()) {
        // The limits apply only to newcomers, so a row once given stays until its power-up ends.
        // One refused now is tried again at each later check.
        if (items_.contains(powerUp) || !HasPlaceFor(*powerUp)) continue;
        const Ref<PowerUpTimeStatusItem> item = items_[powerUp] =
            PoolManager::Instance()->GetFromPool(StatusItemPrefab);
        item->Host().SetParent(ContentContainer, engine::Keep::LocalPose);
        // Whatever scale the row had in its former place is overwritten.
        item->Host().SetLocalScale(Vec3::One());
        item->Init(*powerUp);
    }
    FitToItems();
}

bool PowerUpTimeStatusPanel::HasPlaceFor(const GameItemPowerUp& powerUp) const {
    // A limit below 1 does not apply. With a greatest count of 3, a fourth row is refused. With a
    // duration limit of 60, a power-up with 90 seconds left waits until it has 60 or fewer.
    return (MaxShowedItemsCount < 1 || engine::Count(items_) < MaxShowedItemsCount) &&
           (MinRemainingDurationToShow < 1 || powerUp.RemainingDuration <= MinRemainingDurationToShow);
}

void PowerUpTimeStatusPanel::FitToItems() const {
    Host().Get<engine::Image>().SetEnabled(!items_.empty());
    GridLayoutGroup->SetEnabled(!items_.empty());
    auto& widget = Host().Get<engine::Widget>();
    const float height = widget.Size().y;
    // The height stays and the width follows from it: three rows at height 40 with a ratio of 0.5
    // give 40 * 3.5 = 140.
    widget.SetSize({height * (static_cast<float>(items_.size()) + AdditionalAspectRatio), height});
}

}  // namespace game
