#pragma once

namespace engine {

/// How large a number in content may be where its field declares no range: far beyond any distance, size, scale or
/// force of a city in metres, yet small enough that sums of such numbers stay finite in single precision.
inline constexpr double kLargestContentNumber = 1e6;

}  // namespace engine
