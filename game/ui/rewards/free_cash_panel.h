#pragma once

#include <array>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The free-gems ladder: one button at a time, each step paying more gems than the one before, then round again.
class Pn_FreeCash : public Component {
public:
    static constexpr int kSteps = 5;
    /// The gems that each step pays.
    static constexpr std::array<int, kSteps> kGems = {25, 30, 35, 45, 50};

    std::vector<Ref<Object>> btn_cash;  ///< one for each step

    /// Shows the button of the step that the user has reached.
    void LoadBtn();
    void Btn_Cash() { Complete(); }
    void Complete();

    static void Describe(Description<Pn_FreeCash>& type);

private:
    void OnEnable() override { LoadBtn(); }
    int& Step();

    int stepWithoutRecord = 0;
};

}  // namespace game
