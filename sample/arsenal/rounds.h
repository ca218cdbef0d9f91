// The templates of what launchers and lasers fire.
#pragma once

#include "engine/render/line_renderer.h"
#include "sample/prelude.h"

namespace sample {

Object& RocketTemplate();
/// It leaves a fire that burns for five seconds.
Object& FireGrenadeTemplate();
Object& HomingRocketTemplate();
LineRenderer& LaserBeamTemplate();

}  // namespace sample
