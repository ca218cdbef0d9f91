#pragma once

#include <string>

namespace game::StringsUtility {

/// The short form of every price, reward and counter: 9999, 12.345, 123.46, 1.23M, 123.5M.
std::string FormatNumber(int number);

}  // namespace game::StringsUtility
