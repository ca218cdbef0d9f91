/*
 * Holds the quality settings in one run state, which the static accessors read and write as given.
 */
#include "engine/render/render_quality.h"

#include <limits>

#include "engine/base/run_state.h"

namespace engine {
namespace {

struct QualityState {
    int Level = 0;
    // The largest int rules out no shader until the game sets a limit.
    int MaximumShaderLod = std::numeric_limits<int>::max();
};

RunState<QualityState> state;

}  // namespace

int RenderQuality::Level() {
    return state->Level;
}

void RenderQuality::SetLevel(int level) {
    state->Level = level;
}

int RenderQuality::MaximumShaderLod() {
    return state->MaximumShaderLod;
}

void RenderQuality::SetMaximumShaderLod(int lod) {
    state->MaximumShaderLod = lod;
}

}  // namespace engine
