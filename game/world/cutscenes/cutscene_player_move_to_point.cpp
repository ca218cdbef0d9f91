/*
 * Walks the hero to EndPosition by letting a navigation agent choose the way while the hero's own
 * motion controller does the moving. WalkRoutine waits until the hero is on foot, hands him over
 * and then looks at intervals whether he has arrived. Between those looks OnStep turns the agent's
 * steering target into locomotion input. Both share walk_, and EndScene gives the hero back,
 * whether he arrived or the frame was ended around him.
 */
#include "game/world/cutscenes/cutscene_player_move_to_point.h"

#include "engine/navigation/nav_agent.h"
#include "engine/reflect/description.h"
#include "game/actors/body/hero_motion.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/weapons/holding/hero_manager.h"

namespace game {
namespace {

constexpr float kShortest = 0.00001f;
constexpr Vec3 kLookHeight{0, 1, 0};

}  // namespace

ENGINE_TYPE(CutscenePlayerMoveToPoint);

void CutscenePlayerMoveToPoint::Describe(Description<CutscenePlayerMoveToPoint>& type) {
    type.Extends<Cutscene>()
        .Field("MoveSpeed", &CutscenePlayerMoveToPoint::MoveSpeed)
        .Field("StartPosition", &CutscenePlayerMoveToPoint::StartPosition)
        .Field("EndPosition", &CutscenePlayerMoveToPoint::EndPosition)
        .Field("DistanceToPoint", &CutscenePlayerMoveToPoint::DistanceToPoint);
}

void CutscenePlayerMoveToPoint::StartScene() {
    Cutscene::StartScene();
    // A fresh Walk also empties the velocity filter, so directions from an earlier walk do not
    // bend the first steps of this one.
    walk_ = {};
    walk_.player = PlayerInteractionsManager::Instance()->Player();
    walk_.playerTransform = walk_.player->Host();
    walk_.agent = walk_.player->agent;
    walk_.animationController = IHeroManager::Instance()->HeroMotion();
    walk_.routine = StartRoutine(WalkRoutine());
}

bool CutscenePlayerMoveToPoint::IsThere() const {
    return Distance(walk_.playerTransform->Position(), EndPosition->Position()) <= DistanceToPoint;
}

Routine CutscenePlayerMoveToPoint::WalkRoutine() {
    const auto interactions = PlayerInteractionsManager::Instance();
    // A hero in a vehicle, or getting in or out of one, cannot be handed over yet, so this looks
    // again every quarter of a second.
    while (interactions->inVehicle || IHeroManager::Instance()->IsGettingInOrOut()) {
        co_await engine::Seconds(kLookAgainSeconds);
    }
    walk_.player->SetEnabled(false);
    walk_.agent->SetEnabled(true);
    // Set only after the handover above. OnStep does nothing before it, and EndScene uses it to
    // tell whether there is anything to hand back.
    walk_.walking = true;
    for (;;) {
        if (IsThere() || !IsPlaying) {
            EndScene(true);
            co_return;
        }
        // The destination is set anew at each look, so an EndPosition that moves is followed.
        if (walk_.agent->IsEnabled()) walk_.agent->SetDestination(EndPosition->Position());
        co_await engine::Seconds(kLookAgainSeconds);
    }
}

// The controller's Move is its physics step, so the walk drives it in the step, as the hero's own step would.
void CutscenePlayerMoveToPoint::OnStep() {
    if (!IsPlaying || !walk_.walking) return;
    const Vec3 toSteer = walk_.agent->SteeringTarget() - walk_.playerTransform->Position();
    // A vector of almost no length has no direction and cannot be normalized, so it counts as
    // standing still.
    const Vec3 direction = toSteer.Length() < kShortest ? Vec3{} : toSteer.Normalized();
    walk_.velocityFilter.AddSample({direction.x, direction.z});
    const Vec2 filtered = walk_.velocityFilter.GetValue();
    const Vec3 flat{filtered.x, 0, filtered.y};
    // Normalized again after filtering, so that MoveSpeed alone sets the strength of the input. A
    // filtered (0.3, 0, 0.4) has length 0.5 and becomes (0.6, 0, 0.8); a MoveSpeed of 0.5 then
    // gives (0.3, 0, 0.4).
    const Vec3 move = flat.Length() > kShortest ? flat.Normalized() : Vec3{};

    LocomotionInput input;
    input.camMove = move * MoveSpeed;
    input.lookPos = EndPosition->Position() + kLookHeight;
    walk_.animationController->Move(input);
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    // If the action ends while it still waits for the hero to leave a vehicle, the flag is false
    // and neither the player nor the agent is touched.
    const bool wasWalking = std::exchange(walk_.walking, false);
    if (wasWalking) {
        walk_.agent->SetEnabled(false);
        walk_.player->SetEnabled(true);
    }
    // The routine may be the caller: it runs on to its next wait, which is its end.
    walk_.routine.Stop();
    // Comes last, since the check may start the next frame at once, and its actions must find the
    // hero already handed back.
    Cutscene::EndScene(isCheck);
}

}  // namespace game
