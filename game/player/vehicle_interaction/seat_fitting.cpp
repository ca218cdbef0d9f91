// Fitting the player's bones to a seat, and taking them back.
#include "engine/animation/animator.h"
#include "game/actors/body/bone_names.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

// Limits how long OnLateFrame keeps fitting the bones if nothing else ends it sooner.
constexpr float kTweakTimeOut = 3;  ///< seconds

// Turns each bone by the fraction tic of the angle that remains, so repeated calls close in on the
// sample: with tic 0.2, a gap of 50 degrees becomes 40, then 32. Bones are matched by name, and
// positions are not touched.
void TurnBonesTowards(Object& character, const Object& sample, float tic) {
    character.SetRotation(Slerp(character.Rotation(), sample.Rotation(), tic));
    // Parts that only the character has, such as a held weapon, keep their own pose.
    for (const Ref<Object>& bone : character.Children()) {
        if (const Ref<Object> twin = sample.TryFindChild(bone->Name())) TurnBonesTowards(*bone, *twin, tic);
    }
}

}  // namespace

void PlayerInteractionsManager::FindCharacterSkeleton() {
    skeletonOfCharacter = Player()->GetMetarig();
    characterHips = Player()->GetHips();
}

// LastDrivableVehicle must be set by now, and its seat skeleton must exist, as neither is tested.
void PlayerInteractionsManager::FindSeatSkeleton() {
    skeletonInVehicle = LastDrivableVehicle->SeatSkeleton();
    driverHips = skeletonInVehicle->FindChild(bone_names::kHips);
}

// While tweakStart is up, pulls the player's bones a little closer to the seat's on each late
// frame. The animator is switched off so that it does not write its own pose over the result.
void PlayerInteractionsManager::OnLateFrame() {
    const Ref<AnimationController> animation = animationController();
    if (!animation || !animation->tweakStart) return;
    animation->MainAnimator->SetEnabled(false);
    // The frame that passes the limit clears tweakStart but still applies the pose below once
    // more.
    if (tweakTimer <= kTweakTimeOut) {
        tweakTimer += Time::Delta();
    } else {
        StopTweakingSkeleton();
    }

    // The timer above runs even when these are missing, so the fitting ends in time without a
    // skeleton too.
    if (!LastDrivableVehicle || !characterHips || !driverHips) return;
    TweakingTic = LastDrivableVehicle->ToSitPositionLerpTic;
    MoveCharacterToSitPosition(*characterHips, *driverHips, TweakingTic);
    TweakingSkeleton(*characterHips, *driverHips, TweakingTic);
}

// Resets the timer so that the next fitting gets its full time. The animator's enabled state is
// not changed here.
void PlayerInteractionsManager::StopTweakingSkeleton() {
    animationController()->tweakStart = false;
    tweakTimer = 0;
}

// Hangs the hips beside the sample's on the first call, so they travel with the vehicle from then
// on; PutHipsBack is what undoes this. Each call covers the fraction tic of the remaining way: at
// 0.2, a gap of 1 becomes 0.8, then 0.64.
void PlayerInteractionsManager::MoveCharacterToSitPosition(Object& character, const Object& sample, float tic) {
    if (character.Parent() != sample.Parent()) character.SetParent(sample.Parent());
    character.SetPose(Lerp(character.Position(), sample.Position(), tic),
                      Slerp(character.Rotation(), sample.Rotation(), tic));
}

void PlayerInteractionsManager::TweakingSkeleton(Object& character, const Object& sample, float tic) {
    TurnBonesTowards(character, sample, tic);
    const VehicleType type = LastDrivableVehicle->GetVehicleType();
    // On two-wheelers this function only turns the bones; for other kinds it also reports the
    // player as seated.
    if (type == VehicleType::Bicycle || type == VehicleType::Motorbike) return;
    sitInVehicle = true;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleEnterEnd);
}

void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (on) {
        skeletonOfCharacter->SetParent(skeletonInVehicle->Parent());
        // Both have one name, and the bicycle's animator binds to the first.
        skeletonInVehicle->SetSiblingIndex(skeletonInVehicle->Parent()->ChildCount());
        if (isAnimatorRebind) skeletonInVehicle->FindInParents<engine::Animator>()->Rebind();
        return;
    }
    skeletonOfCharacter->SetParent(Player()->rootModel);
    if (!isAnimatorRebind) return;
    animationController()->MainAnimator->Rebind();
    // Zeroes the local pose after the new parent is set, so the skeleton lines up with the
    // player's model. Without a rebind the pose is left alone.
    skeletonOfCharacter->SetLocalPose({}, {});
}

// The strict form of PutHipsBack, which throws where that one would quietly do nothing or lack a
// parent to return to.
void PlayerInteractionsManager::ResetCharacterHipsPlace() {
    if (!characterHips || !characterHips->Parent()) throw engine::Error("CharacterHips.parent is not set");
    if (!skeletonOfCharacter) throw engine::Error("SkeletonOfCharacter is not set");
    PutHipsBack();
}

// May be called repeatedly: hips that are missing or already in place are left alone. The exits
// rely on this, since a death can pass through here twice.
void PlayerInteractionsManager::PutHipsBack() {
    if (characterHips && characterHips->Parent() != skeletonOfCharacter) characterHips->SetParent(skeletonOfCharacter);
}

}  // namespace game
