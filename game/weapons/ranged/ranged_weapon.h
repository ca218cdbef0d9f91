#pragma once

#include <string>

#include "game/actors/combat/attack_state.h"
#include "game/weapons/weapon.h"

namespace game {

class JointAmmoContainer;
struct CastResult;

/// A gun that hits along a ray. Its cartridge is refilled by a timed reload: from the shared stock of its kind of
/// ammunition for the player, and from its own for anyone else. Its sources are split into shooting and ammunition.
class RangedWeapon : public Weapon {
public:
    static constexpr float TimeToDisableBigGunModel = 1;  ///< seconds
    static constexpr std::string_view MuzzleName = "Muzzle";

    game::RangedWeaponType RangedWeaponType = game::RangedWeaponType::Pistol;
    bool BigGun = false;  ///< shown only while it is aimed or reloaded
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    Ref<Object> Tracer;  ///< when set, each shot leaves a trace
    Ref<engine::SoundClip> RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;  ///< seconds
    float ScatterAngle = 0;   ///< half the cone, in degrees
    float FireKickPower = 0;  ///< the camera's kick, in degrees
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10;
    Ref<Object> Muzzle;                  ///< the child named MuzzleName when empty
    bool IgnoreMuzzleDirection = false;  ///< lets it shoot at what lies behind its muzzle
    float RangedFireDistanceNPC = 15;
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;  ///< its own stock
    float EnergyCost = 0;             ///< when above 0, the player's shots cost stamina and no rounds

    bool IsRecharging = false;
    Ref<JointAmmoContainer> AmmoContainer;
    Vec3 LastHitDirectionVector;
    Vec3 LastHitPosition;
    float LastGetStateTime = 0;

    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    /// After each ray of a shot.
    engine::Event<Weapon&> AfterAttackEvent;

    void Init() override;
    void DeInit() override;

    void Attack(HitEntity& owner) override;
    void Attack(HitEntity& owner, Vec3 direction) override;
    void Attack(HitEntity& owner, Ref<HitEntity> victim) override;

    /// What pulling the trigger now would do. Asking starts a reload when the cartridge is empty.
    virtual RangedAttackState GetRangedAttackState();
    /// Spends a round and tells the holder, if the gun can fire.
    bool PrepareAttack();

    virtual int AmmoInCartridgeCount() const;
    void SetAmmoInCartridgeCount(int rounds) { ammoInCartridgeCount = rounds; }
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    virtual int AmmoCount() const;
    virtual std::string AmmoCountText() const;
    /// A negative amount leaves the cartridge, and a positive one joins the stock.
    virtual void ChangeAmmo(int amount);

    /// Starts a reload if none runs and one would help.
    void CheckRecharge();
    void RechargeCall() { StartRoutine(Recharge()); }
    void RechargeStart();
    void RechargeFinish();
    /// Puts the cartridge's rounds back into the stock.
    void Discharge();
    /// How far the reload has come, from 0 to 1.
    float GetRechargeStatus() const { return (Time::Now() - use_.RechargeStartTime) / RechargeDelay; }
    void PlayRechargeSound(Ref<engine::SoundSource> audioSource) const { PlaySound(audioSource, RechargeSound); }

    /// A new random offset to add to a unit direction.
    Vec3 GetScatterVector() const;
    void MakeShotFlash() const;
    void MakeShootTrace(Vec3 directionVector) const;
    void OnShootAlarm(Ref<HitEntity> victim) const;

    static void Describe(Description<RangedWeapon>& type);

protected:
    void OnStart() override;

    /// What keeps the gun from firing, ammunition apart; None when nothing does.
    RangedAttackState Hindrance();

    /// How many shots of that price the player's stamina pays for.
    int ShotsInStamina(float price) const;

    /// Lets go of the holder's callbacks as the weapon is put away.
    void ForgetCallbacks();

    int ammoInCartridgeCount = 0;

private:
    // Deactivation ends the routine that would finish the reload.
    void OnDisable() override { IsRecharging = false; }
    void OnFrame() override;

    bool IsAimedAtFriend() const;
    float MaxScatterRadius() const;
    int RayCount() const { return RangedWeaponType == game::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1; }
    void ResolveRay(HitEntity& owner, const CastResult& result, Vec3 direction);

    Routine Recharge();
    int Stock() const;
    void AddToStock(int rounds);
    void SaveStock() const;
    void ShowModel(bool shown) const;

    /// What one use holds, and none passes on to the next.
    struct Use {
        float RechargeStartTime = 0;  ///< game time
    };

    Use use_;
};

}  // namespace game
