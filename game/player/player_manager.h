#pragma once

#include "game/core/bases/found_instance.h"
#include "game/weapons/holding/hero_manager.h"

namespace game {

class AnimationController;
class CameraMode;
class HitEntity;
class Player;
class PlayerActionController;
class PlayerSetuperHelper;
class StuffHelper;
class WeaponController;

/// Owns the player: sets it up, keeps its ragdoll, and swaps it for another model and back.
class PlayerManager : public Component, public FoundInstance<PlayerManager, IHeroManager> {
public:
    LayerMask PlayerSignlineMask;  ///< what blocks the player's sight
    float PlayerSignlineRadius = 50;
    Ref<Object> Skill;  ///< the skill buttons

    // The current model
    Ref<game::Player> Player;
    Ref<game::WeaponController> WeaponController;
    Ref<game::AnimationController> AnimationController;
    Ref<StuffHelper> CurrentStuffHelper;
    Ref<PlayerActionController> CurrentActionController;

    // The model that the scene began with
    Ref<game::Player> DefaulPlayer;
    Ref<game::WeaponController> DefaultWeaponController;
    Ref<game::AnimationController> DefaulAnimationController;
    Ref<StuffHelper> DefaultStuffHelper;
    Ref<StuffHelper> DefaultRagdollStuffHelper;
    Ref<PlayerActionController> DefaultActionController;

    Ref<IHero> Hero() const override;
    Ref<game::WeaponController> HeroWeapons() const override { return WeaponController; }
    Ref<IHeroMotion> HeroMotion() const override;
    Ref<IHero> DefaultHero() const override;
    Ref<game::WeaponController> DefaultHeroWeapons() const override { return DefaultWeaponController; }
    Ref<IHeroMotion> DefaultHeroMotion() const override;

    Ref<Object> PlayerRagdoll();
    Ref<HitEntity> PlayerAsTarget() const override;
    bool PlayerIsDefault() const { return Player == DefaulPlayer; }
    bool IsOriginalPlayer() const { return PlayerIsDefault(); }
    bool IsGettingInOrOut() const override;
    bool WeaponIsRecharging() const;

    bool OnPlayerSignline(const Object& target) const override;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }
    /// Looks no further than `maxDistance` for something in the way.
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;

    Ref<PlayerSetuperHelper> GetDefaultHelper();
    void SetDefualtPlayer();
    /// Replaces the player by a copy of a model's template.
    void SwitchPlayer(Ref<Object> model);
    /// Raised with the new model's weapons once a switch has handed the player over to it.
    static engine::Event<game::WeaponController&>& Switched();
    /// Returns to the default model.
    void ResetPlayer();

    static void Describe(Description<PlayerManager>& type);

private:
    void OnCreate() override;

    void MakeCurrent(const PlayerSetuperHelper& model);
    /// Takes the current model out of play. Its object lasts to the end of the frame at least.
    Object& DismissCurrent();
    void HandOverTo(PlayerSetuperHelper& model, Ref<CameraMode> startMode, const std::string& collisionConfig);

    Ref<PlayerSetuperHelper> defaultHelper;
    Ref<Object> defaultRagdollInstance;
    Ref<Object> playerRagdollInstance;
    Ref<CameraMode> defaulCameraMode;
};

}  // namespace game
