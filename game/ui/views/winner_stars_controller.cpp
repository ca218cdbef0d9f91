/*
 * Turns all stars off on creation and then lights as many as the result asks for.
 */
#include "game/ui/views/winner_stars_controller.h"

#include <algorithm>

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(WinnerStarsController);

void WinnerStarsController::Describe(Description<WinnerStarsController>& type) {
    type.Field("Stars", &WinnerStarsController::Stars).Method("SetStarts", &WinnerStarsController::SetStarts);
}

void WinnerStarsController::OnCreate() {
    for (const Ref<Object>& star : Stars) star->SetActive(false);
}

void WinnerStarsController::SetStarts(int starsCount) {
    // With three stars, 5 lights all three and -1 lights none, so the index below stays in range.
    const auto lit = static_cast<std::size_t>(std::clamp(starsCount, 0, static_cast<int>(Stars.size())));
    for (std::size_t i = 0; i < lit; ++i) engine::At(Stars, i)->SetActive(true);
}

}  // namespace game
