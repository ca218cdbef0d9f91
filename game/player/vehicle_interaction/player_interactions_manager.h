#pragma once

#include <vector>

#include "game/core/bases/found_instance.h"
#include "game/core/globals/vehicle_type.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/player/actions/player_action_controller.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class AnimationController;
class DrivableVehicle;
class Player;

/// Gets the player into and out of vehicles, and tells everybody else where the player is and what they drive.
class PlayerInteractionsManager : public Component, public FoundInstance<PlayerInteractionsManager> {
public:
    struct SpritesForGetInButton {
        Ref<engine::Sprite> Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat, Aircraft;

        static void Describe(Description<SpritesForGetInButton>& type);
    };

    float MovePlayerToVehicleSpeed = 10;
    float RotatePlayerToVehicleSpeed = 1;
    float TweakingTic = 0.2f;
    Ref<engine::Button> GetInVehicleButton;
    Ref<engine::Button> GetOutVehicleButton;
    Ref<engine::Button> GetInMetroButton;
    Ref<engine::Image> m_EnterButtonIcon;
    SpritesForGetInButton GetInSprites;

    /// The vehicle that is offered, being entered, driven or last left.
    Ref<DrivableVehicle> LastDrivableVehicle;
    bool inVehicle = false;            ///< from the moment the player reaches the door
    bool sitInVehicle = false;         ///< once they are in the seat
    bool MovePlayerToVehicle = false;  ///< during the last slide to the door

    Ref<game::Player> Player() const;
    /// Where the player really is: the vehicle while driving, the hips while a ragdoll.
    Vec3 GetPlayerPosition() const;
    bool IsDrivingAVehicle() const;
    /// Whether the player is in this very vehicle.
    bool IsInside(const DrivableVehicle& vehicle) const;
    bool InteractionsAllowed() const;

    // The offer
    void NewNearestVehicle(Ref<DrivableVehicle> vehicle);
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    void AddObstacle(Ref<DrivableVehicle> vehicle);
    void RemoveObstacles();
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);

    // Getting in
    void GetIntoVehicle();
    bool IsAbleToInteractWithVehicle() const;
    /// Seats the player, who has reached the door.
    void InteractionWithVehicle();
    void InstantEnterVehicle(Ref<DrivableVehicle> vehicle, bool isTransformer);
    bool IsReplaceOnRagdollAfterAnimation() const;

    // The bones in the seat
    Ref<Object> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Ref<Object> CharacterHips() const { return characterHips; }
    Ref<Object> SkeletonInVehicle() const { return skeletonInVehicle; }
    Ref<Object> DriverHips() const { return driverHips; }
    void MoveCharacterToSitPosition(Object& character, const Object& sample, float tic);
    void TweakingSkeleton(Object& character, const Object& sample, float tic);
    void StopTweakingSkeleton();
    /// Moves the character's skeleton onto a bicycle's, or back.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    void ResetCharacterHipsPlace();

    // Getting out
    bool IsPossibleGetOut() const;
    void GetOutFromVehicle(bool isRaggdol);
    void GetOutFromVehicle_Ads(bool isRaggdol);
    Ref<DrivableVehicle> InstantExitVehicle(bool isTransformer);
    void DieInCar();
    void ResetGetInOutButtons();

    /// Waits until the player stands on their feet. False when there is no player.
    bool TeleportPlayerToPosition(Vec3 position, Quat rotation = {});
    bool TeleportPlayerToPosition(const Object& targetTransform);

    static void Describe(Description<PlayerInteractionsManager>& type);

private:
    static constexpr float kOfferSeconds = 0.1f;  ///< between choices of the vehicle to offer

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<AnimationController> animationController() const;
    void PullTrigger(PlayerActionTriggerTypes trigger);
    Routine PlayerToPosition(Vec3 position, Quat rotation);

    void SlowUpdate();
    void ChooseNearestVehicle();
    void Offer(Ref<DrivableVehicle> vehicle);
    void SwitchSpriteOnGetInButton(VehicleType type);
    void ShowButtons(bool vehicleOut);
    Routine SwitchButtonsLater(bool vehicleOut);

    void GetIntoVehicleProcess();
    bool PrepareEntry(DrivableVehicle& vehicle);
    void WalkToDoor(DrivableVehicle& vehicle, int door);
    int NearerDoorOf(const DrivableVehicle& vehicle) const;
    void FindCharacterSkeleton();
    void FindSeatSkeleton();
    void AnnounceEntry();
    void MovePlayerToVehicleFunction();
    void StopEntering();

    void ProcessGetOut(bool isRaggdol);
    bool LeaveByKind(DrivableVehicle& vehicle, bool isRagdoll);
    void DropCorpse(DrivableVehicle& vehicle);
    void ReturnToFoot(DrivableVehicle& vehicle);
    void PutHipsBack();

    Ref<Object> skeletonOfCharacter;
    Ref<Object> characterHips;
    Ref<Object> skeletonInVehicle;
    Ref<Object> driverHips;
    float tweakTimer = 0;

    bool forceEnter = false;  ///< a living driver has to be pulled out
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    std::vector<Ref<DrivableVehicle>> vehiclesWithObstacles;
    std::vector<Ref<DrivableVehicle>> nearestVehicles;
    engine::RoutineHandle m_TeleportCoroutine;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kOfferSeconds};
};

}  // namespace game
