#pragma once

#include "game/weapons/projectiles/projectile.h"

namespace game {

/// A round that steers itself: first to a point ahead of its launcher, and then to a target or a place.
/// Its collider stays off until it is clear of the launcher.
class HomingProjectile : public Projectile {
public:
    Vec3 FirstPoint;   ///< from the launch point, in the round's own axes
    float Speed = 10;  ///< m/s

    using Projectile::Init;
    /// Unguided: physics alone moves it.
    void Init(Ref<HitEntity> projectileOwner, const Payload& payload) override;
    void Init(Vec3 position, Ref<HitEntity> projectileOwner, const Payload& payload);
    /// When the target goes, it flies straight on.
    void Init(Ref<HitEntity> target, Ref<HitEntity> projectileOwner, const Payload& payload);
    void onHit() override;
    void DeInit() override;

    static void Describe(Description<HomingProjectile>& type);

private:
    enum class Leg { None, Unguided, ToFirstPoint, ToTarget, ToPosition };

    void OnStep() override;
    void OnContactEnter(const engine::Contact& contact) override;

    void Launch(Leg secondLeg, Ref<HitEntity> projectileOwner, const Payload& payload);
    void BeginLeg(Leg leg);
    /// Moves on along the line from the leg's start, and gives the distance left.
    float Approach(Vec3 goal, Vec3 lookPoint);
    void FollowTarget();
    void SetArmed(bool armed) const;

    /// Where one flight is going, and none passes on to the next.
    struct Course {
        Leg Now = Leg::None;
        Leg Second = Leg::None;  ///< after the first point
        Vec3 LegStart;
        float HomingStep = 0;  ///< metres along the present leg
        Vec3 Waypoint;         ///< the first point, in the world
        Vec3 End;
        Ref<HitEntity> Target;
    };

    Course course_;
};

}  // namespace game
