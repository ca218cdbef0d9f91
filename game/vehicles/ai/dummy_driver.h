#pragma once

#include "game/npc/status/npc_at_wheel.h"
#include "game/prelude.h"

namespace game {

class BaseNPC;
class DrivableVehicle;
class DriverStatus;
class HitEntity;
class HumanoidStatusNPC;
class VehicleSpecific;

/// The NPC at the wheel: a posed model with a hit box, swapped for a real NPC when it gets out or is thrown out.
class DummyDriver : public Component, public INpcAtWheel {
public:
    Ref<Object> DriverModel;             ///< the template of the seated model
    Ref<Object> DriverNPC;               ///< the template of the NPC that replaces it
    Ref<Object> DriverVehStatusPrefab;   ///< a template with a DriverStatus
    float getOutAnimationLength = 2.8f;  ///< seconds

    bool DriverDead = false;
    Ref<game::DriverStatus> DriverStatus;
    /// Raised, and then cleared, when the driver has got out.
    engine::Event<> DummyExitEvent;

    bool HaveDriver() const { return static_cast<bool>(use_.Model); }
    /// The NPC that got out last.
    Ref<HumanoidStatusNPC> InitedStatusNPC() const { return use_.Npc; }

    void InitDriver(DrivableVehicle& vehicle);
    void DeInitDriver();
    void DeInitTrafficDriver();
    /// The seated driver was killed, and slumps.
    void DriverDie() override;
    Ref<Object> SeatedNpc() const override { return DriverNPC; }

    /// Has the driver get out, or with `force` be pulled out. Does nothing once the seat is empty.
    void InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    /// Throws the driver out as a ragdoll.
    void DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater = false,
                     float waterHight = 0);

    /// Gives a model the local poses of the bones of the same names.
    static void CopyTransformRecurse(const Object& idealModelTransform, Object& newModel);

    static void Describe(Description<DummyDriver>& type);

private:
    void AttachStatus(const VehicleSpecific& model);
    void ReturnModel();
    BaseNPC& TakeNpc(Vec3 position, Quat rotation);

    Routine GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    void StepOut(bool force);
    void StandClear(BaseNPC& npc) const;
    void LeaveVehicle();

    /// What one driver's time at the wheel holds, and none passes on to the next.
    struct Use {
        Ref<Object> Model;         ///< the seated driver
        Ref<Object> StatusObject;  ///< the driver's hit box
        Ref<DrivableVehicle> Vehicle;
        Ref<HumanoidStatusNPC> Npc;  ///< the one that got out
        bool OnVehicle = false;
        Ref<BaseNPC> Leaving;  ///< while it passes through the door
    };

    Use use_;
};

}  // namespace game
