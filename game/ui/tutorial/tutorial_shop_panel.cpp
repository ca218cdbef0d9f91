/*
 * Keeps one tab chosen by setting the state of every page, tab and title anew on each change,
 * beginning with the first tab.
 */
#include "game/ui/tutorial/tutorial_shop_panel.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/kit/activable_image.h"

namespace game {
namespace {

constexpr Color kChosenTitle = Color::Black();
constexpr Color kOtherTitle = Color::White();

}  // namespace

ENGINE_TYPE(TutorialShopPanel);

void TutorialShopPanel::Describe(Description<TutorialShopPanel>& type) {
    type.Field("pages", &TutorialShopPanel::pages)
        .Field("buttons", &TutorialShopPanel::buttons)
        .Field("titles", &TutorialShopPanel::titles)
        .Field("indexPage", &TutorialShopPanel::indexPage)
        .Method("ChangeUI", &TutorialShopPanel::ChangeUI);
}

void TutorialShopPanel::OnStart() {
    ChangeUI(0);
}

// The loop runs over `pages`, so the other two lists need an entry for each page. A value outside
// the list, such as 3 with 3 pages, leaves no page active.
void TutorialShopPanel::ChangeUI(int value) {
    indexPage = value;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool chosen = static_cast<int>(i) == value;
        engine::At(pages, i)->SetActive(chosen);
        engine::At(buttons, i)->SetState(chosen);
        engine::At(titles, i)->Color = chosen ? kChosenTitle : kOtherTitle;
    }
}

}  // namespace game
