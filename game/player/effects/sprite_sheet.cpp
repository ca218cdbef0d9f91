/*
 * Computes the frame from the time since the scene loaded, so sheets with equal settings stay in
 * step, and writes the texture slot only when the frame changes.
 */
#include "game/player/effects/sprite_sheet.h"

#include "engine/reflect/description.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr int kMaxCellsAcross = 1024;

}  // namespace

ENGINE_TYPE(sprite_sheet);

void sprite_sheet::Describe(Description<sprite_sheet>& type) {
    type.Field("_uvTieX", &sprite_sheet::uvTieX_)
        .Field("_uvTieY", &sprite_sheet::uvTieY_)
        .Field("_fps", &sprite_sheet::fps_)
        .Check(&sprite_sheet::CheckGrid);
}

void sprite_sheet::CheckGrid() const {
    // At least one cell each way keeps the division and modulo in OnFrame valid.
    if (std::min(uvTieX_, uvTieY_) < 1 || std::max(uvTieX_, uvTieY_) > kMaxCellsAcross) {
        throw engine::Error("a sprite sheet has 1 to {} columns and rows", kMaxCellsAcross);
    }
}

void sprite_sheet::OnStart() {
    myRenderer_ = Host().Find<engine::Renderer>();
    if (!myRenderer_) SetEnabled(false);
}

void sprite_sheet::OnFrame() {
    const int index = engine::ToInt(Time::SinceSceneLoad() * fps_) % (uvTieX_ * uvTieY_);
    if (index == std::exchange(lastIndex_, index)) return;

    const Vec2 size{1.0f / uvTieX_, 1.0f / uvTieY_};
    const int column = index % uvTieX_;
    const int row = index / uvTieX_;
    engine::TextureSlot& slot = myRenderer_->Overrides.Slot();
    slot.Scale = size;
    // Offsets count from the bottom, rows from the top: in a 4 by 2 sheet, index 5 is column 1,
    // row 1, at offset (0.25, 0).
    slot.Offset = {column * size.x, 1 - (row + 1) * size.y};
}

}  // namespace game
