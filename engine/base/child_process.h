#pragma once

#include <functional>
#include <string>

namespace engine {

/// Runs `work` in a copy of this process that ends as soon as it returns, and gives back the bytes that it returned.
///
/// Nothing that the work changes, and none of the memory that it takes, reaches this process: it suits a heavy,
/// read-only job such as drawing one picture of the present state. The copy has only the calling thread, runs no
/// destructors and saves nothing. An Error thrown by the work is thrown here with the same text.
std::string RunInChildProcess(const std::function<std::string()>& work);

}  // namespace engine
