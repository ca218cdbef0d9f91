// The engine's everyday vocabulary, which game code uses without its namespace.
#pragma once

#include "engine/base/checked.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace game {

using engine::Asset;
using engine::Color;
using engine::Component;
using engine::Description;
using engine::LayerMask;
using engine::Log;
using engine::Object;
using engine::Quat;
using engine::Random;
using engine::Ref;
using engine::Routine;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

}  // namespace game
