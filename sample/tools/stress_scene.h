// A scene of its own where the stress test switches many copies of a crate on and off.
#pragma once

namespace sample {

inline constexpr char kStressScene[] = "Stress";

void BuildStressScene();

}  // namespace sample
