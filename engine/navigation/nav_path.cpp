/*
 * Sums the legs between neighbouring corners, giving 0 for fewer than two.
 */
#include "engine/navigation/nav_path.h"

namespace engine {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners_.size(); ++i) length += Distance(corners_[i - 1], corners_[i]);
    return length;
}

}  // namespace engine
