#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

class ActivableImageComponent;

/// Tabs of pictures that show how the shop works: one page at a time, with its tab lit and its title dark.
class TutorialShopPanel : public Component {
public:
    /// Parallel lists: a page, its tab and the tab's title.
    std::vector<Ref<Object>> pages;
    std::vector<Ref<ActivableImageComponent>> buttons;
    std::vector<Ref<engine::Label>> titles;
    int indexPage = 0;

    void ChangeUI(int value);

    static void Describe(Description<TutorialShopPanel>& type);

private:
    void OnStart() override;
};

}  // namespace game
