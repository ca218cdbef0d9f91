#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// The row of stars on a won level's panel.
class WinnerStarsController : public Component {
public:
    std::vector<Ref<Object>> Stars;  ///< in the order in which they light

    /// Lights the first ones; a star already lit stays so.
    void SetStarts(int starsCount);

    static void Describe(Description<WinnerStarsController>& type);

private:
    void OnCreate() override;
};

}  // namespace game
