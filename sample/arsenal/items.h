#pragma once

#include "sample/prelude.h"

namespace sample {

/// The Game scene's object that holds the registry with every item below it. The first call makes it.
Object& ItemsRoot();

}  // namespace sample
