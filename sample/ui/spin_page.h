#pragma once

#include "sample/prelude.h"

namespace game {
class SpinManager;
}

namespace sample::ui {

/// The lucky wheel's page, switched off.
SpinManager& AddSpinPage();

}  // namespace sample::ui
