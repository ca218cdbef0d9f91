/*
 * Turn moves the index by one, and SetUpPage brings it back into range before it switches the
 * buttons and pages.
 */
#include "game/ui/tutorial/tutorial_view.h"

#include <algorithm>

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Tutorial);

void Tutorial::Describe(Description<Tutorial>& type) {
    type.Field("pages", &Tutorial::pages)
        .Field("forwardBtn", &Tutorial::forwardBtn)
        .Field("backwardBtn", &Tutorial::backwardBtn)
        .Field("index", &Tutorial::index);
}

void Tutorial::SetUpPage() {
    if (pages.empty()) return;
    // Taps that arrive together, as behind an ad, must not turn past either end.
    const int last = static_cast<int>(pages.size()) - 1;
    index = std::clamp(index, 0, last);
    // With 3 pages, index 0 hides forwardBtn and index 2 hides backwardBtn; a single page hides
    // both.
    if (forwardBtn) forwardBtn->SetActive(index != 0);
    if (backwardBtn) backwardBtn->SetActive(index != last);
    // All pages go off first, so it does not matter which one showed before.
    for (const Ref<Object>& page : pages)
        if (page) page->SetActive(false);
    if (pages[index]) pages[index]->SetActive(true);
}

void Tutorial::Turn(bool increase) {
    index += increase ? 1 : -1;
    SetUpPage();
}

}  // namespace game
