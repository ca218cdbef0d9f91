/*
 * Draws beams for a gun by listening to its AfterAttackEvent and reading the last hit from it. The
 * line renderers come from a pool on the first shot, are redrawn by later ones, and go back when
 * the component is disabled. Between shots they stay borrowed but have no points, which is how a
 * beam vanishes after LifeTime. Subclasses change only which muzzles get a beam.
 */
#include "game/weapons/shot_effects/laser_tracer.h"

#include "engine/reflect/description.h"
#include "engine/render/line_renderer.h"
#include "game/core/pools/pool_manager.h"
#include "game/weapons/ranged/fire_eyes.h"

namespace game {
namespace {

constexpr float kMissLength = 100;

}  // namespace

ENGINE_TYPE(LaserTracer);
ENGINE_TYPE(FireEyesTracer);

void LaserTracer::Describe(Description<LaserTracer>& type) {
    type.Field("LaserPrefab", &LaserTracer::LaserPrefab)
        .Field("SegmentLength", &LaserTracer::SegmentLength)
        .Field("LaserScatter", &LaserTracer::LaserScatter)
        .Field("LifeTime", &LaserTracer::LifeTime);
}

void LaserTracer::OnCreate() {
    // The gun must sit on the same object, as it is used here without a check.
    currentRangedWeapon = Host().Get<RangedWeapon>();
    currentRangedWeapon->AfterAttackEvent.Add(this, &LaserTracer::ShootLaser);
}

void LaserTracer::OnFrame() {
    // A shot at 10 s with a LifeTime of 0.5 stays until the first frame after 10.5 s.
    if (Time::Now() <= use_.LastLaserTime + LifeTime) return;
    for (const Ref<engine::LineRenderer>& laser : use_.Lasers) {
        if (laser) laser->Points.clear();
    }
}

void LaserTracer::OnDisable() {
    // Swapping in a fresh Use first leaves no reference here to a renderer that the pool may hand
    // to someone else.
    for (const Ref<engine::LineRenderer>& laser : std::exchange(use_, {}).Lasers) {
        if (!laser) continue;
        // Cleared before its return, so that the next borrower does not start with this beam.
        laser->Points.clear();
        PoolManager::Instance()->ReturnToPool(laser);
    }
}

void LaserTracer::ShootLaser() {
    // The subscription outlasts a disabling, and a shot heard then would borrow renderers after
    // OnDisable had returned them.
    if (!IsLive()) return;
    const std::vector<Ref<Object>> muzzles = Muzzles();
    // Slots keep their renderers across shots; new ones are empty until LineFromMuzzle fills them.
    // Each muzzle is dereferenced, so Muzzles must not return an empty one.
    use_.Lasers.resize(muzzles.size());
    for (size_t index = 0; index < muzzles.size(); ++index) LineFromMuzzle(*muzzles[index], use_.Lasers[index]);
    use_.LastLaserTime = Time::Now();
}

void LaserTracer::LineFromMuzzle(const Object& muzzle, Ref<engine::LineRenderer>& laser) const {
    if (!laser) laser = PoolManager::Instance()->GetFromPool(LaserPrefab);
    const Vec3 start = muzzle.Position();
    const Vec3 end = currentRangedWeapon->LastHitPosition;
    const Vec3 direction = currentRangedWeapon->LastHitDirectionVector.Normalized();
    // A hit position of exactly zero stands for a miss and gives the beam its fixed length.
    const float length = end == Vec3() ? kMissLength : Distance(start, end);

    laser->Points = {start};
    // With segments of 5 and a length of 12, points fall at 0, 5, 10 and 12. The test for along
    // above 0 matters when SegmentLength is zero or negative, since the loop would otherwise never
    // end.
    for (float along = SegmentLength; along > 0 && along < length; along += SegmentLength) {
        // The kink lies in the muzzle's own x and y and is added to the straight line, not to the
        // previous point, so strays do not build up. Both ends stay unkinked.
        const Vec3 kink{Random().Range(-LaserScatter, LaserScatter), Random().Range(-LaserScatter, LaserScatter), 0};
        laser->Points.push_back(start + direction * along + muzzle.DirectionToWorld(kink));
    }
    laser->Points.push_back(start + direction * length);
}

std::vector<Ref<Object>> LaserTracer::Muzzles() const {
    return {currentRangedWeapon->Muzzle};
}

std::vector<Ref<Object>> FireEyesTracer::Muzzles() const {
    // This tracer works only on a FireEyes gun, because the cast result is used unchecked.
    return {currentRangedWeapon->Muzzle, currentRangedWeapon.As<FireEyes>()->SecondMuzzle};
}

}  // namespace game
