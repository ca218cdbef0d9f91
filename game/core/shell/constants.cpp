/*
 * Asks the device anew on each call; no answer is kept here.
 */
#include "game/core/shell/constants.h"

#include "engine/services/device.h"

namespace game {

bool Constants::CheckInternet() {
    return engine::Device::IsOnline();
}

}  // namespace game
