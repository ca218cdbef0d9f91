#pragma once

namespace sample {

/// Fills the main scene with the city and everything that plays in it.
void BuildGameScene();

}  // namespace sample
