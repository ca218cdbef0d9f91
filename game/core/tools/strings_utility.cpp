/*
 * Shortens a number by the first row of a table whose lower bound it reaches, then rounds it in
 * whole-number arithmetic.
 */
#include "game/core/tools/strings_utility.h"

#include <cstdint>

#include <fmt/core.h>

namespace game::StringsUtility {
namespace {

struct NumberForm {
    int from;
    int unit;
    int lastDigit;  ///< what the last shown decimal is worth
    int decimals;
};

constexpr int kMillion = 1'000'000;
// Must run from the largest bound down, since the first match wins.
constexpr NumberForm kForms[] = {
    {100'000'000, kMillion, 100'000, 1},
    {kMillion, kMillion, 10'000, 2},
    {100'000, 1000, 10, 2},
    {10'000, 1000, 1, 3},
};

std::string WithoutTrailingZeros(std::string decimal) {
    while (decimal.ends_with('0')) decimal.pop_back();
    if (decimal.ends_with('.')) decimal.pop_back();
    return decimal;
}

}  // namespace

std::string FormatNumber(int number) {
    for (const NumberForm& form : kForms) {
        if (number < form.from) continue;
        // Adds half of the last shown digit to round, in 64 bits because numbers near the int
        // limit would overflow. 123456 becomes 123461, which gives 123 and 46, so "123.46".
        const std::int64_t rounded = std::int64_t{number} + form.lastDigit / 2;
        const std::string text =
            fmt::format("{}.{:0{}}", rounded / form.unit, rounded % form.unit / form.lastDigit, form.decimals);
        // Thousands keep their zeros, as in "12.300", while 2000000 goes from "2.00" to "2M".
        return form.unit == kMillion ? WithoutTrailingZeros(text) + 'M' : text;
    }
    return std::to_string(number);
}

}  // namespace game::StringsUtility
