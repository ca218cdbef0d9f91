/*
 * Turns the view up to KickAngle during KickTime, then eases it back to 0 over the rest of Length.
 */
#include "game/camera_input/effects/fire_kick.h"

#include "engine/reflect/description.h"
#include "game/core/maths/interpolation.h"
#include "game/core/maths/math.h"

namespace game {

ENGINE_TYPE(FireKick);

void FireKick::Describe(Description<FireKick>& type) {
    type.Extends<CameraEffect>().Field("KickTime", &FireKick::KickTime).Field("KickAngle", &FireKick::KickAngle);
}

void FireKick::OnUpdate() {
    // A KickTime of 0 goes straight to the second curve, so the division never sees it.
    const float kick =
        Elapsed() < KickTime
            ? Interpolation::LerpS2(0.0f, KickAngle, Elapsed() / KickTime)
            : Interpolation::LerpS(KickAngle, 0.0f, Math::NormalizeValueInRange(Elapsed(), KickTime, Length));
    OffsetAngles({-kick, 0, 0});
}

}  // namespace game
