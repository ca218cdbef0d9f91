#pragma once

#include <vector>

#include "game/core/levels/levels_profile.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// One button of the level list: the level's number, and its stars or a lock.
class LevelButtonController : public Component {
public:
    using LevelSelected = engine::Callback<int>;

    std::vector<Ref<Object>> Stars;
    Ref<engine::Label> LevelText;
    Ref<engine::Button> Button;
    /// Shown over a level that is not open yet; may be empty.
    Ref<Object> Lock;

    void Init(LevelSelected callback, LevelInfo info, int level);
    void SelectLevel() { levelSelected_(level_); }

    static void Describe(Description<LevelButtonController>& type);

private:
    LevelSelected levelSelected_;
    int level_ = 0;
};

}  // namespace game
