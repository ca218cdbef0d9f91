#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

class RangedWeapon;

/// Draws a jagged beam along each shot of the gun on its object.
class LaserTracer : public Component {
public:
    Ref<engine::LineRenderer> LaserPrefab;
    float SegmentLength = 5;    ///< metres between kinks
    float LaserScatter = 0.2f;  ///< metres that a kink strays at most
    float LifeTime = 0.5f;      ///< seconds

    static void Describe(Description<LaserTracer>& type);

protected:
    /// Each gets a beam.
    virtual std::vector<Ref<Object>> Muzzles() const;

    Ref<RangedWeapon> currentRangedWeapon;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void ShootLaser();
    void LineFromMuzzle(const Object& muzzle, Ref<engine::LineRenderer>& laser) const;

    /// What the beams of one holder's use of the gun hold, and none passes on to the next: the gun's switching off ends
    /// it.
    struct Use {
        std::vector<Ref<engine::LineRenderer>> Lasers;  ///< from the pool, one for each muzzle
        float LastLaserTime = 0;                        ///< game time
    };

    Use use_;
};

/// Draws a beam from each of the two eyes.
class FireEyesTracer : public LaserTracer {
private:
    std::vector<Ref<Object>> Muzzles() const override;
};

}  // namespace game
