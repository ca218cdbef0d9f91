/*
 * Holds the one MApplication of a run, so that what one scene writes the next can read.
 */
#include "game/core/shell/m_application.h"

#include "engine/base/run_state.h"

namespace game {
namespace {

engine::RunState<MApplication> application;

}  // namespace

MApplication& MApplication::Instance() {
    return *application;
}

}  // namespace game
