// The states of a humanoid's machine that code asks about.
#pragma once

namespace game::animator_states {

// Kept as text because machines name their states by it; a look-up keeps its AnimationName in a constant.
inline constexpr char kGrounded[] = "Grounded";
inline constexpr char kRopeDrag[] = "RopeDrag";
inline constexpr char kRopeFail[] = "Fail";

}  // namespace game::animator_states
