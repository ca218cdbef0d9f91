/*
 * Checks how sprites of separate pictures are packed into shared pages so that they can be drawn
 * as one batch. Quads go into an Overlay, Arrange() turns it into vertices, batches and pages, and
 * Sample() reads a page back at a vertex's coordinates to see whether the right texels landed
 * there. The predicate given to Arrange() names the pictures that must stay out of the pages.
 */
#include "engine/render/overlay_pages.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0}, kBlue{0, 0, 255};

/// A picture with a red left column and a blue right one, so that a wrong place or a flipped copy shows.
Bitmap TwoColumns(int width, int height) {
    Bitmap picture(width, height, kRed);
    for (int y = 0; y < height; ++y) picture.Set(width - 1, y, kBlue);
    return picture;
}

/// A quad over the whole picture at that x, one pixel per texel.
void AddSprite(Overlay& overlay, const Bitmap* picture, float x) {
    // The corners run (0,0), (0,1), (1,1), (1,0). Each quad becomes six vertices, of which number
    // 0 is the first corner and number 2 the opposite one, and the tests below index them that
    // way.
    const auto corner = [&](float u, float v) { return OverlayVertex{x + u, v, u, v, Pixel()}; };
    overlay.AddQuad(picture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

/// The pixel of a level of the page at those page coordinates.
Pixel Sample(const OverlayPages& pages, const OverlayPages::Vertex& vertex, int level, Vec2 offset = {}) {
    const Bitmap& pixels = pages.PageLevels(RoundToInt(vertex.Page))[static_cast<std::size_t>(level)];
    // Coordinates are fractions of the page, scaled here by the width for both axes, so the page
    // is taken to be square. The offset counts in texels of the chosen level.
    const Vec2 at = Vec2{vertex.U, vertex.V} * static_cast<float>(pixels.Width()) + offset;
    return pixels.At(FloorToInt(at.x), FloorToInt(at.y));
}

const auto kShareAll = [](const Bitmap&) { return false; };

TEST(OverlayPagesTest, SpritesOfSeveralPicturesBecomeOneBatchInTheirOrderAndSampleAsTheirOwnPictures) {
    const Bitmap icon = TwoColumns(32, 32), panel = TwoColumns(48, 16), glyphs = TwoColumns(1024, 1024);
    Overlay overlay;
    AddSprite(overlay, &icon, 0);
    AddSprite(overlay, nullptr, 10);
    AddSprite(overlay, &panel, 20);
    AddSprite(overlay, &glyphs, 30);

    OverlayPages pages;
    pages.Arrange(overlay, kShareAll);
    ASSERT_EQ(pages.Batches().size(), 1u);
    // Four sprites of six vertices each, the one without a picture included.
    ASSERT_EQ(pages.Batches()[0].Count, 24);
    EXPECT_EQ(pages.Batches()[0].Apart, nullptr);

    const auto sprite = [&](int index) { return std::span(pages.Vertices()).subspan(6 * index, 6); };
    for (int index = 0; index < 4; ++index) EXPECT_EQ(sprite(index)[0].X, 10.f * index) << index;
    // Bottom left and top right corners; a picture's rim repeats outwards at each of the first levels.
    for (const int index : {0, 2, 3}) {
        // Half a texel inwards from a corner is the centre of the picture's own corner texel: red
        // at the left, blue at the right.
        EXPECT_EQ(Sample(pages, sprite(index)[0], 0, {0.5f, 0.5f}), kRed) << index;
        EXPECT_EQ(Sample(pages, sprite(index)[2], 0, {-0.5f, -0.5f}), kBlue) << index;
    }
    for (const int level : {0, 1, 3}) {
        // Half a texel outside the corner must match half a texel inside it, or filtering at the
        // edge would blend in a neighbour on the page.
        EXPECT_EQ(Sample(pages, sprite(0)[2], level, {0.5f, 0.5f}), Sample(pages, sprite(0)[2], level, {-0.5f, -0.5f}))
            << level;
    }
    EXPECT_EQ(Sample(pages, sprite(1)[0], 0), Pixel());
    EXPECT_NE(sprite(3)[0].Page, sprite(0)[0].Page);
}

TEST(OverlayPagesTest, WhatAPageCannotHoldOrACameraDrawsIntoStaysApartAndSplitsTheRun) {
    // One pixel wider than the largest picture that may share a page.
    const Bitmap small = TwoColumns(8, 8), large = TwoColumns(OverlayPages::kLargestShared + 1, 8);
    const Bitmap drawnInto = TwoColumns(8, 8);
    struct Case {
        const char* Name;
        const Bitmap* Middle;
        std::optional<OverlayClip> Clip;
    };
    const Case cases[] = {
        {"too large for a page", &large, {}},
        {"drawn into by a camera", &drawnInto, {}},
        {"clipped", &small, OverlayClip{0, 0, 5, 5}},
    };
    for (const auto& [name, middle, clip] : cases) {
        Overlay overlay;
        AddSprite(overlay, &small, 0);
        overlay.SetClip(clip);
        // The middle quad alone differs, so the run falls into three batches: before, apart and
        // after. The clipped case reuses the small picture, which can share a page, so there the
        // clip by itself must split the run.
        AddSprite(overlay, middle, 10);
        overlay.SetClip({});
        AddSprite(overlay, nullptr, 20);

        OverlayPages pages;
        pages.Arrange(overlay, [&](const Bitmap& picture) { return &picture == &drawnInto; });
        ASSERT_EQ(pages.Batches().size(), 3u) << name;
        EXPECT_EQ(pages.Batches()[1].Clip, clip) << name;
        if (!clip) {
            EXPECT_EQ(pages.Batches()[1].Apart, middle) << name;
            // Vertex 8 is number 2 of the second quad (6 + 2), the corner where U is 1 in the
            // picture's own coordinates.
            EXPECT_EQ(pages.Vertices()[8].U, 1.f) << name;  // a picture apart keeps its own coordinates
        }
    }
}

TEST(OverlayPagesTest, AnEditedPictureIsCopiedAgain) {
    Bitmap icon = TwoColumns(16, 16);
    Overlay overlay;
    AddSprite(overlay, &icon, 0);
    OverlayPages pages;
    pages.Arrange(overlay, kShareAll);
    const std::uint32_t revision = pages.PageLevels(0)[0].Stamp().Revision();

    // This texel was red, so blue on the page proves a second copy. The page's revision must
    // change too, as the sign that its pixels are no longer the same.
    icon.Set(0, 0, kBlue);
    pages.Arrange(overlay, kShareAll);
    EXPECT_EQ(Sample(pages, pages.Vertices()[0], 0, {0.5f, 0.5f}), kBlue);
    EXPECT_NE(pages.PageLevels(0)[0].Stamp().Revision(), revision);
}

}  // namespace
}  // namespace engine
