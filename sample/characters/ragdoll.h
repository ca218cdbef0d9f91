#pragma once

#include "sample/characters/looks.h"
#include "sample/prelude.h"

namespace sample {

/// The template of a limp body of 75 kg with that look. Its root has a disabled animator, for getting up.
Object& RagdollTemplate(const Look& look);

}  // namespace sample
