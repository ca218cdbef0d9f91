// Headers that nearly every source needs, compiled once per target.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/reflect/description.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
