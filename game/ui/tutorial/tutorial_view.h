#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// A paged view of tutorial pictures: one page shows at a time, with a button towards each end that has pages left.
struct Tutorial {
    std::vector<Ref<Object>> pages;
    Ref<Object> forwardBtn;   ///< back towards the first page
    Ref<Object> backwardBtn;  ///< on towards the last page
    int index = 0;

    /// Shows page `index`, kept within the pages, and the buttons that lead somewhere from it.
    void SetUpPage();
    void Turn(bool increase);

    static void Describe(Description<Tutorial>& type);
};

}  // namespace game
