/*
 * Spins a prize wheel, pays what it lands on and opens the reward panel. A click asks for an ad,
 * whose callback starts the spin; OnFrame then slows the wheel until GetSpinRating draws the prize
 * and a routine turns the wheel to it. The free run is therefore only for show, as the prize is
 * settled after it. canClick is false from StartSpin until the prize has been paid, so clicks
 * during a turn ask for no ad.
 */
#include "game/ui/spin/spin_manager.h"

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/math/quat.h"
#include "engine/reflect/description.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/hud/player_equipment_item_display.h"

namespace game {
namespace {

constexpr int kLeastSpeed = 1000;
constexpr int kSpeedChoices = 200;
// Taken once a frame, so the run is counted in frames: from 1000 it takes 120 of them to fall to
// 300.
constexpr float kSlowing = 0.99f;  ///< of the speed, each frame
constexpr float kStopSpeed = 300;
constexpr float kFrameSeconds = 1.0f / 60;  ///< the wheel turns by a frame's worth whatever the frame's length
constexpr float kForwardTurnSeconds = 1;
constexpr float kBackwardTurnSeconds = 3;

/// The sectors of the wheel, anticlockwise from its start.
struct Sector {
    int from, to;  ///< angles, both included
    DataReward prize;
    bool moneyOrGems = false;
};

constexpr DataReward kHealth{1, RewardType::hp};
constexpr DataReward kMoney{500, RewardType::money};
constexpr DataReward kGems{50, RewardType::gem};

// Whole angles, with one left out between neighbours as the line: -59 belongs to no sector. The
// flag on the second sector overrides its listed prize, so that PrizeAt picks between 500 money
// and 50 gems.
constexpr Sector kSectors[] = {
    {-58, -1, kHealth},
    {-118, -60, kMoney, true},
    {-178, -120, kGems},
    {-238, -180, {200, RewardType::patron}},
    {-298, -240, {1, RewardType::armor}},
    {-358, -300, kMoney},
};

// The order that gameItems must follow in the scene: health, armor, ammunition.
enum GameItemIndex : size_t { kHealthItem, kArmorItem, kAmmoItem };
constexpr int kAmmoStacks = 2;

}  // namespace

ENGINE_TYPE(SpinManager);

void SpinManager::Describe(Description<SpinManager>& type) {
    type.Field("speed", &SpinManager::speed)
        .Field("click", &SpinManager::click)
        .Field("Wheel", &SpinManager::Wheel)
        .Field("canClick", &SpinManager::canClick)
        .Field("gameItems", &SpinManager::gameItems)
        .Field("rewardPanel", &SpinManager::rewardPanel)
        .Field("BaBtn", &SpinManager::BaBtn)
        .Field("HpBtn", &SpinManager::HpBtn)
        .Field("audio", &SpinManager::audio)
        .Method("BtnSpinClicked", &SpinManager::BtnSpinClicked)
        .Method("BtnAdsSpinClicked", &SpinManager::BtnAdsSpinClicked);
}

void SpinManager::BtnSpinClicked() {
    if (canClick) AdsManager::Instance()->ShowAdUnit({this, &SpinManager::StartSpin}, Constants::FA_Spin, false);
}

void SpinManager::BtnAdsSpinClicked() {
    if (canClick) AdsManager::Instance()->ShowRewardVideo({this, &SpinManager::StartSpin}, Constants::RW_SPIN);
}

void SpinManager::StartSpin() {
    if (audio) audio->Play();
    click = true;
    speed = static_cast<float>(Random().Range(kLeastSpeed, kLeastSpeed + kSpeedChoices));
    canClick = false;
}

void SpinManager::OnFrame() {
    if (!click) return;
    Log::Info("Spinning");
    speed *= kSlowing;
    // Degrees for this frame: a speed of 1000 is first slowed to 990 and turns the wheel by 16.5.
    if (Wheel) Wheel->Turn(Quat::Euler(0, 0, -speed * kFrameSeconds));
    if (speed <= kStopSpeed) {
        // Cleared before the prize is drawn, so that the next frame does not draw another.
        click = false;
        GetSpinRating(typeSpinReward);
    }
}

// Empty for an angle on a line. moneyOfTwo matters only in the sector that holds both currencies.
std::optional<DataReward> SpinManager::PrizeAt(int angle, bool moneyOfTwo) {
    for (const Sector& sector : kSectors) {
        if (angle < sector.from || angle > sector.to) continue;
        if (sector.moneyOrGems) return moneyOfTwo ? kMoney : kGems;
        return sector.prize;
    }
    return std::nullopt;
}

// An angle on a line between two sectors would pay nothing that the wheel shows, so it is drawn again. No drawn angle
// is then 0, and the wheel always has a turn to make before it pays.
void SpinManager::GetSpinRating(TypeSpinReward type) {
    float angle = 0;
    // Any other type keeps dataReward as it stands and brings the wheel to angle 0.
    if (type == TypeSpinReward::random) {
        std::optional<DataReward> prize;
        int drawn = 0;
        while (!prize) {
            drawn = Random().Range(-359, 1);
            prize = PrizeAt(drawn, Random().Range(0, 2) == 0);
        }
        dataReward = *prize;
        angle = static_cast<float>(drawn);
    }
    const float current = Wheel ? Wheel->LocalRotation().EulerAngles().z : 0;
    if (current < angle) {
        // Brings the difference into -180 to 180, so the wheel takes the short way round. From
        // -200 to -10 the difference of 190 becomes -170, and the wheel ends at -370, which is the
        // same position.
        const float shortest = std::remainder(angle - current, 360.0f);
        StartRoutine(TurnTo(current, current + shortest, kForwardTurnSeconds));
    } else {
        // Goes the whole way down without shortening: from 200 to -90 it turns 290 degrees.
        StartRoutine(TurnTo(current, angle, kBackwardTurnSeconds));
    }
}

Routine SpinManager::TurnTo(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        co_await engine::NextFrame();
        elapsed += Time::RealDelta();
        // The cap at 1 makes the last step land exactly on `to`, however long the final frame was.
        const float z = from + (to - from) * std::min(elapsed / seconds, 1.0f);
        if (Wheel) Wheel->SetLocalRotation(Quat::Euler(0, 0, z));
    }
    ShowPopupReward();
}

void SpinManager::ShowPopupReward() {
    if (audio) audio->Stop();
    ReceiveReward(dataReward);
    // Must come before the panel opens, because its spin button calls BtnAdsSpinClicked, which
    // ignores a click while this is false. The prize is paid even where there is no panel.
    canClick = true;
    if (!rewardPanel) return;
    rewardPanel->Open(PanelType::Spin, dataReward.rewardType, dataReward.valueReward, this);
}

void SpinManager::ReceiveReward(const DataReward& data) {
    const ProfileTransaction payment;
    switch (data.rewardType) {
        case RewardType::money: return PlayerInfoManager::Add(PlayerInfoType::Money, data.valueReward);
        case RewardType::gem: return PlayerInfoManager::Add(PlayerInfoType::Gems, data.valueReward);
        case RewardType::hp:
            Give(kHealthItem, 1);
            if (HpBtn) HpBtn->UpdateValue();
            return;
        case RewardType::armor:
            Give(kArmorItem, 1);
            if (BaBtn) BaBtn->UpdateValue();
            return;
        // The 200 in the sector is only what the panel shows; the amount given is kAmmoStacks.
        case RewardType::patron: return Give(kAmmoItem, kAmmoStacks);
        default: return;
    }
}

void SpinManager::Give(size_t item, int stacks) const {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<GameItem>& gameItem = engine::At(gameItems, item);
    if (!shop || !gameItem) return;
    for (int stack = 0; stack < stacks; ++stack) shop->Give(*gameItem, false);
    // Once, after all the stacks are in.
    shop->UpdateDialogPanel();
}

}  // namespace game
