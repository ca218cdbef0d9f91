/*
 * Finds the keys on either side of a time and blends their colours linearly, alpha included.
 */
#include "engine/math/gradient.h"

#include <algorithm>

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return Color::White();
    // The next key is strictly later than the time and the previous one is not, so InverseLerp
    // gets two different times.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &GradientKey::Time);
    if (next == Keys.begin()) return Keys.front().Color;
    if (next == Keys.end()) return Keys.back().Color;
    const GradientKey& previous = *(next - 1);
    return Lerp(previous.Color, next->Color, InverseLerp(previous.Time, next->Time, time));
}

}  // namespace engine
