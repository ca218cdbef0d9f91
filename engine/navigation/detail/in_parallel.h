#pragma once

#include <cstddef>
#include <functional>

namespace engine::detail {

/// Calls `work` with every index below `count` on as many threads as the machine has, and passes on what it throws.
/// Each index is worked on once, so a result kept at its index does not depend on which thread made it.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine::detail
