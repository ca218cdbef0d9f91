/*
 * Paints a short animation into one texture and plays it over both faces of a sign's board.
 * AddMarquee builds the two quads and hangs them on a child object, SheetMaterial fills the sheet
 * by calling PaintFrame once per frame, and a sprite_sheet steps through the result. The painter
 * and the animation take their grid from the same constants, so a change to the grid reaches both.
 */
#include "sample/minigames/marquee.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/player/effects/sprite_sheet.h"
#include "sample/city/parts/canvas.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"

namespace sample {
namespace {

// The sheet holds one frame for each bulb lit in turn, row by row from the top left.
constexpr int kColumns = 4;
constexpr int kRows = 2;
// One frame per bulb. With fewer frames than kBulbs, some bulbs would never light; with more, some
// frames would show none lit.
constexpr int kFrames = kColumns * kRows;
constexpr int kFramesPerSecond = 8;
constexpr int kCellWidth = 128;  ///< pixels
constexpr int kCellHeight = 64;
constexpr int kBulbs = 8;  ///< along each edge
constexpr float kBulbRadius = 4;
constexpr float kBulbInset = 8;
constexpr int kLetterSize = 30;
/// How far the faces stand off the board, so that they cover it.
constexpr float kStandOff = 0.006f;  ///< metres

void PaintFrame(Canvas canvas, const std::string& name, int lit) {
    canvas.Fill(palette::kBlack);
    // Eight bulbs have seven gaps between them: (128 - 16) / 7 = 16 pixels, which puts the bulbs
    // at x = 8, 24 and so on up to 120.
    const float spacing = (kCellWidth - 2 * kBulbInset) / (kBulbs - 1);
    for (int bulb = 0; bulb < kBulbs; ++bulb) {
        const float x = kBulbInset + bulb * spacing;
        // The two edges chase in opposite ways, so the lights seem to run round the board.
        const Color bottom = bulb == lit ? palette::kYellow : palette::kBrown;
        const Color top = kBulbs - 1 - bulb == lit ? palette::kYellow : palette::kBrown;
        canvas.Disc({x, kBulbInset}, kBulbRadius, bottom).Disc({x, kCellHeight - kBulbInset}, kBulbRadius, top);
    }
    canvas.Text(name, {kCellWidth / 2.0f, kCellHeight / 2.0f - kLetterSize / 3.0f}, kLetterSize, palette::kGold);
}

Material& SheetMaterial(const std::string& name) {
    return SharedAsset<Material>("Materials/Marquee" + name, [&](Material& material) {
        material.Lit = false;
        material.Values.Slot().Texture = SharedAsset<Texture>("Textures/Marquee" + name, [&](Texture& texture) {
            texture.Resize(kColumns * kCellWidth, kRows * kCellHeight);
            for (int frame = 0; frame < kFrames; ++frame) {
                const int column = frame % kColumns, rowFromTop = frame / kColumns;
                // Frames count rows from the top while the picture's y runs upward, so the row is
                // flipped: frame 0 starts at (0, 64), and frame 5, in column 1 of the lower row,
                // at (128, 0).
                const Rect cell{static_cast<float>(column * kCellWidth),
                                static_cast<float>((kRows - 1 - rowFromTop) * kCellHeight), kCellWidth, kCellHeight};
                PaintFrame(Canvas(texture.Picture(), cell), name, frame);
            }
        });
    });
}

}  // namespace

void AddMarquee(Object& spot, const std::string& name, Vec3 centre, Vec3 board) {
    const Vec3 half = board / 2;
    Mesh& faces = SharedMesh("Minigames/Marquee" + name, [&](MeshBuilder& mesh) {
        // The back quad below starts from the opposite side in x, so that the name isn't mirrored
        // when seen from behind.
        const float front = -half.z - kStandOff, back = half.z + kStandOff;
        mesh.Paint(Color::White())
            .Picture({-half.x, -half.y, front}, {-half.x, half.y, front}, {half.x, half.y, front},
                     {half.x, -half.y, front})
            .Picture({half.x, -half.y, back}, {half.x, half.y, back}, {-half.x, half.y, back},
                     {-half.x, -half.y, back});
    });
    Object& marquee = spot.CreateChild("Marquee", centre);
    AddModel(marquee, faces, SheetMaterial(name));
    auto& sheet = marquee.Add<game::sprite_sheet>();
    sheet.uvTieX_ = kColumns;
    sheet.uvTieY_ = kRows;
    sheet.fps_ = kFramesPerSecond;
}

}  // namespace sample
