#pragma once

#include "game/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

/// Plays the cells of a renderer's texture as frames, row by row from the top left.
class sprite_sheet : public Component {
public:
    int uvTieX_ = 1;  ///< columns
    int uvTieY_ = 1;  ///< rows
    int fps_ = 10;

    static void Describe(Description<sprite_sheet>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void CheckGrid() const;

    Ref<engine::Renderer> myRenderer_;
    int lastIndex_ = -1;
};

}  // namespace game
