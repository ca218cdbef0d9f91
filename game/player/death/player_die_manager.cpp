/*
 * Runs the player's death from the first report to the return to play. OnPlayerDie latches
 * deadEventTriggered and shows an advertisement, whose callback starts a coroutine: fade to black,
 * clean up the world, revive and place the player, type a message, charge the cost, fade back and
 * report the death. currentRessurectInfo carries the place, the price and the weapon loss between
 * these steps, and each value is consumed when used.
 */
#include "game/player/death/player_die_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/actors/factions/factions_manager.h"
#include "game/camera_input/controls/controls.h"
#include "game/core/channels/game_event.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/events/event_sink.h"
#include "game/events/message_feed.h"
#include "game/events/tutorial_gate.h"
#include "game/localization/localization_manager.h"
#include "game/player/entity_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/world/locations/locations_manager.h"
#include "game/world/sectors/sector_manager.h"

namespace game {
namespace {

constexpr float kDeadEventDelay = 2;       // seconds
constexpr float kClearAroundRadius = 160;  // metres

Player& CurrentPlayer() {
    return *PlayerManager::Instance()->Player;
}

// Damage types without a case are reported as None. Car accidents do not come from here; the
// coroutine decides them by dieInCar.
DethType DeathBy(DamageType damage) {
    switch (damage) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

// Null for an empty list, which RessurectPlayer replaces with the hospital point. Of equally near
// points the first wins.
Ref<Object> Nearest(const std::vector<Ref<Object>>& points, Vec3 position) {
    if (points.empty()) return {};
    return std::ranges::min(points, {}, [&](Ref<Object> point) { return Distance(point->Position(), position); });
}

}  // namespace

ENGINE_TYPE(PlayerDieManager);

void PlayerDieManager::UILinks::Describe(Description<UILinks>& type) {
    type.Field("MenuManager", &UILinks::MenuManager)
        .Field("DeadPanel", &UILinks::DeadPanel)
        .Field("BlackScreen", &UILinks::BlackScreen)
        .Field("DeadMessageText", &UILinks::DeadMessageText);
}

void PlayerDieManager::RagdolChanger::Describe(Description<RagdolChanger>& type) {
    type.Field("LastHitDamageType", &RagdolChanger::LastHitDamageType)
        .Field("ChangedRagdoll", &RagdolChanger::ChangedRagdoll);
}

void PlayerDieManager::Describe(Description<PlayerDieManager>& type) {
    type.Field("Links", &PlayerDieManager::Links)
        .Field("BlackScreenLevel", &PlayerDieManager::BlackScreenLevel)
        .Field("FadeSpeed", &PlayerDieManager::FadeSpeed)
        .Field("DeadMessage", &PlayerDieManager::DeadMessage)
        .Field("TextTypingDelay", &PlayerDieManager::TextTypingDelay)
        .Field("WaitingTime", &PlayerDieManager::WaitingTime)
        .Field("LostWeaponAfterDead", &PlayerDieManager::LostWeaponAfterDead)
        .Field("HospitalRessurectCost", &PlayerDieManager::HospitalRessurectCost)
        .Field("HospitalRessurectPoint", &PlayerDieManager::HospitalRessurectPoint)
        .Field("PoliceRessurectCost", &PlayerDieManager::PoliceRessurectCost)
        .Field("PoliceRessurectPoint", &PlayerDieManager::PoliceRessurectPoint)
        .Field("Ports", &PlayerDieManager::Ports)
        .Field("RagdolChangers", &PlayerDieManager::RagdolChangers)
        .Field("OnPlayerDieEvent", &PlayerDieManager::OnPlayerDieEvent);
}

Ref<Object> PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    // The first entry for a damage type wins, so later duplicates have no effect. Null means that
    // no special ragdoll is set for it.
    const auto changer = std::ranges::find(RagdolChangers, lastDamageType, &RagdolChanger::LastHitDamageType);
    return changer == RagdolChangers.end() ? nullptr : changer->ChangedRagdoll;
}

void PlayerDieManager::OnPlayerDie() {
    // Set before the advertisement, so that a second report of the same death cannot start a second sequence.
    if (std::exchange(deadEventTriggered, true)) return;
    AdsManager::Instance()->ShowAdUnit({this, &PlayerDieManager::BeginSequence}, Constants::FA_Die);
}

void PlayerDieManager::BeginSequence() {
    // A new death can interrupt the last sequence's fade, so the screen and text are reset before
    // anyone is told of it.
    ResetPanel();
    PlayerDiedEvent.Raise(Time::Now());
    PlayerInteractionsManager::Instance()->SwitchInOutVehicleButtons(false, false, false);
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, Relations::Neutral);
    FactionsManager::Instance()->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    StartRoutine(OnPlayerDieCoroutine());
}

void PlayerDieManager::ResetPanel() {
    Links.BlackScreen->Color = Color::Clear();
    Links.DeadMessageText->Text.clear();
}

Routine PlayerDieManager::OnPlayerDieCoroutine() {
    // After a death during the last sequence's fade, the open panel is still the dead one.
    if (const auto open = Links.MenuManager->GetCurrentPanel(); open != Links.DeadPanel) panelBefore_ = open;
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    co_await FadeTo(BlackScreenLevel, FadeSpeed);

    // Uses the place of death, so it must run before RessurectPlayer moves the player.
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(CurrentPlayer().Host().Position(), kClearAroundRadius);
    SectorManager::Instance()->PlayerDieEvent();
    if (const auto locations = LocationsManager::instance) locations->PlayerDieEvent();
    // dieInCar outranks the damage type and is reset here, so that it does not colour the next
    // death. The result is kept in a local because the report goes out at the very end, when a new
    // death may already have changed the player's state.
    const DethType death =
        std::exchange(dieInCar, false) ? DethType::CarAccident : DeathBy(CurrentPlayer().LastDamageType);
    // Reads the last hit and the position of the dead player, so it has to come before the
    // resurrection, which in turn uses what it chose.
    ChangeRessurectInfo();
    RessurectPlayer();

    // The player is already alive and placed while the message types over the black screen.
    co_await TypeAndErase(LocalizationManager::Instance()->Translate(DeadMessage));
    PayRessurectCost();
    // From here on a new death can start its own sequence, even while this one is still fading.
    deadEventTriggered = false;
    // A death behind the black screen was not heard.
    if (CurrentPlayer().Dead) co_return OnPlayerDie();

    // The return runs at twice the step of the fade to black.
    co_await FadeTo(0, 2 * FadeSpeed);
    // If the player died again during the fade, the new sequence owns the panel and must not have
    // it closed.
    if (!deadEventTriggered) Links.MenuManager->OpenPanel(panelBefore_);
    Controls::SetControlsSubPanel(ControlsType::Character, Player::kOnFootPanel);
    co_await engine::Seconds(kDeadEventDelay);

    if (OnPlayerDieEvent) OnPlayerDieEvent->Raise();
    EventSink::Instance()->Event.PlayerDeadEvent(death);
}

Routine PlayerDieManager::FadeTo(float opacity, float step) {
    for (float now = Links.BlackScreen->Color.a; now != opacity;) {
        // The step is per frame, not per second: from 0 to 1 with a step of 0.02 takes about 50
        // frames. The loop's exact comparison relies on MoveTowards landing on the target, and the
        // step must be above zero for it to end.
        now = engine::MoveTowards(now, opacity, step);
        Links.BlackScreen->Color = Color::Black().WithAlpha(now);
        co_await engine::NextFrame();
    }
}

Routine PlayerDieManager::TypeAndErase(std::string message) {
    const Ref<engine::Label> label = Links.DeadMessageText;
    // Cut by character and not by byte, since in UTF-8 a letter may take several bytes and half of
    // one would be invalid text.
    const std::u32string characters = engine::DecodeUtf8(message);
    const size_t length = characters.size();
    for (size_t shown = 1; shown <= length; ++shown) {
        label->Text = engine::EncodeUtf8(characters.substr(0, shown));
        // Ten characters at 0.1 seconds with a wait of 2 take 1 second to type, 2 to read and 0.5
        // to erase. An empty message leaves just the wait.
        co_await engine::RealSeconds(TextTypingDelay);
    }
    co_await engine::RealSeconds(WaitingTime);
    for (size_t shown = length; shown > 0; --shown) {
        // Shows one character fewer each time, so the last pass leaves the label empty.
        label->Text = engine::EncodeUtf8(characters.substr(0, shown - 1));
        co_await engine::RealSeconds(TextTypingDelay / 2);
    }
}

void PlayerDieManager::ChangeRessurectInfo() {
    const Player& player = CurrentPlayer();
    // Water is tested first, so a drowning player goes by the ports and the hospital price even if
    // the police hit last.
    if (player.LastDamageType == DamageType::Water) {
        currentRessurectInfo = {Nearest(Ports, player.Host().Position()), HospitalRessurectCost, LostWeaponAfterDead};
    } else if (player.LastHitOwner && player.LastHitOwner->Faction == Faction::Police) {
        currentRessurectInfo = {PoliceRessurectPoint, PoliceRessurectCost, LostWeaponAfterDead};
    } else {
        // In the remaining cases the weapon is kept, whatever LostWeaponAfterDead says.
        currentRessurectInfo = {HospitalRessurectPoint, HospitalRessurectCost, false};
    }
}

void PlayerDieManager::RessurectPlayer() {
    // A reference, so the fallback below is stored where PlacePlayer will read it.
    Ref<Object>& point = currentRessurectInfo.RessurectTransform;
    if (!point) {
        Log::Error("Variable RessurectTransform is not assigned.");
        point = HospitalRessurectPoint;
    }
    // The kind of death decides the price, but play always goes on from the start point.
    const Object& start = TutorialGate::Instance()->StartPoint();
    point->SetPose(start.Position(), start.Rotation());
    PlacePlayer();
}

void PlayerDieManager::RestartTransformPlayer(Object& targetTransform) {
    // Replaces the whole record, so nothing left from an earlier death applies to this move.
    currentRessurectInfo = {targetTransform};
    PlacePlayer();
}

void PlayerDieManager::PlacePlayer() {
    Player& player = CurrentPlayer();
    player.Resurrect(true);
    // The flag and the point are used up here, so a later placement must set its own point first;
    // a null one would be dereferenced below. The price stays in the record for PayRessurectCost.
    if (std::exchange(currentRessurectInfo.WeaponLost, false)) player.LostCurrentWeapon();
    player.PlaceAt(*std::exchange(currentRessurectInfo.RessurectTransform, nullptr));
    // Raised last, so listeners find the player alive and in the new place.
    PlayerResurrectEvent.Raise(Time::Now());
}

void PlayerDieManager::PayRessurectCost() {
    // Taken out of the record, so a second call sees a cost of 0 and charges nothing.
    const int cost = std::exchange(currentRessurectInfo.RessurectCost, 0);
    const int money = PlayerInfoManager::Money();
    // Only those who cannot afford half of it are charged, and they lose all they have.
    if (money <= 0 || money >= cost / 2) return;
    const ProfileTransaction payment;
    PlayerInfoManager::Add(PlayerInfoType::Money, -cost);
    MessageFeed::Tell(MessageType::NegativeMoney, std::to_string(-money));
}

}  // namespace game
