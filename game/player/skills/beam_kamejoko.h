#pragma once

#include "game/prelude.h"

namespace engine {
class BoxCollider;
class LineRenderer;
}  // namespace engine

namespace game {

/// The energy beam: a line between two glowing ends, which goes out by itself soon after it is fired.
class BeamKamejoko : public Component {
public:
    static constexpr float kShowSeconds = 0.5f;

    Ref<Object> beamStart;
    Ref<Object> beamEnd;
    Ref<engine::LineRenderer> line;
    /// Optional; it is stretched along the beam, so that the damage reaches as far as the beam is drawn.
    Ref<engine::BoxCollider> damageTrigger;
    float triggerWidth = 1;        ///< metres
    float textureScrollSpeed = 8;  ///< repeats a second
    float textureLengthScale = 3;  ///< metres of one repeat

    /// Draws the beam from `start` to `end`; `dir` is where it was aimed.
    void ShootFireInDir(Vec3 start, Vec3 dir, Vec3 end);

    float Length() const { return distance; }

    static void Describe(Description<BeamKamejoko>& type);

private:
    void OnFrame() override;
    Routine HideSoon();

    bool isStart = false;  ///< set by the first shot, and kept
    float distance = 0;
    Vec3 start, dir, end;
};

/// The beam's trigger, which all but destroys whatever it touches.
class KamejokoDamage : public Component {
public:
    static constexpr float kDamage = 10000;

    static void Describe(Description<KamejokoDamage>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
