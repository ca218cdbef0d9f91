/*
 * Measures characters with FreeType and draws them on demand into atlas pages. GlyphOf looks in
 * its cache first; on a miss Rasterise renders the character, MakeRoom finds it a place, and
 * CopyInk writes it there. Pages fill in shelves, left to right and then upwards. All calls share
 * one FreeType face, whose pixel size and glyph slot change with each load, so a result must be
 * used before the next load.
 */
#include "engine/ui/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/checked.h"
#include "engine/base/error.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 4;
constexpr int kMaxPixelSize = 256;
/// A clear border round each glyph keeps its neighbours out of the filter.
constexpr int kBorder = 1;
/// What any text shows: a font that cannot draw these is damaged.
constexpr std::string_view kEssentialCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?%+-/()";
constexpr int kTrialPixelSize = 16;

Vec2 Pixels(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// Copies a glyph's coverage, which runs top row first, into the page's alpha with its border clear.
void CopyInk(const FT_Bitmap& ink, Bitmap& page, int left, int bottom) {
    const int inkWidth = static_cast<int>(ink.width), inkHeight = static_cast<int>(ink.rows);
    // Writes the whole box, border included, so nothing of an older glyph remains in it when a
    // page is used again.
    for (int y = 0; y < inkHeight + 2 * kBorder; ++y) {
        for (int x = 0; x < inkWidth + 2 * kBorder; ++x) {
            // Turns the rows over: the lowest inked row of the page takes the last row of the
            // bitmap.
            const int column = x - kBorder, row = inkHeight - 1 - (y - kBorder);
            const bool inked = column >= 0 && column < inkWidth && row >= 0 && row < inkHeight;
            page.Set(left + x, bottom + y, {.A = inked ? ink.buffer[row * ink.pitch + column] : std::uint8_t{0}});
        }
    }
}

}  // namespace

struct Typeface::Outlines {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Ending the library also frees the face opened from it.
    ~Outlines() { FT_Done_FreeType(library); }
};

// FreeType reads the face from these bytes without copying them, so file_ must stay unchanged and
// outlive the face. Its declaration before outlines_ ensures that it is destroyed later.
Typeface::Typeface(std::string file) : file_(std::move(file)), outlines_(std::make_unique<Outlines>()) {
    if (FT_Init_FreeType(&outlines_->library) != 0) throw Error("the font library did not start");
    const auto size = static_cast<FT_Long>(file_.size());
    if (FT_New_Memory_Face(outlines_->library, reinterpret_cast<const FT_Byte*>(file_.data()), size, 0,
                           &outlines_->face) != 0 ||
        !FT_IS_SCALABLE(outlines_->face)) {
        throw InputError("not a TrueType font");
    }
    CheckEssentials();
}

void Typeface::CheckEssentials() const {
    const FT_Face face = outlines_->face;
    // The measures divide by units_per_EM, so zero must be refused here.
    if (face->units_per_EM == 0 || face->height <= 0 || face->ascender <= 0) throw InputError("the font has no sizes");
    FT_Set_Pixel_Sizes(face, 0, kTrialPixelSize);
    for (const char code : kEssentialCharacters) {
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(code)) == 0) {
            throw InputError("the font has no character '{}'", code);
        }
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->bitmap.width == 0) {
            throw InputError("the font cannot draw the character '{}'", code);
        }
    }
}

// Defined here because the unique_ptr needs the complete Outlines to delete it.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code, 0.f);
    const FT_Face face = outlines_->face;
    // Unscaled advances come in font units, whatever pixel size is set: 1024 of 2048 units give
    // 0.5. A character that fails to load keeps the cached 0.
    if (isNew && FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

float Typeface::Ascent() const {
    return static_cast<float>(outlines_->face->ascender) / outlines_->face->units_per_EM;
}

float Typeface::LineHeight() const {
    return static_cast<float>(outlines_->face->height) / outlines_->face->units_per_EM;
}

Glyph Typeface::GlyphOf(char32_t code, int pixelSize) {
    const std::pair key(code, pixelSize);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const int drawnSize = Clamp(pixelSize, 1, kMaxPixelSize);
    // Above the largest drawn size the box is stretched instead: a request for 512 is drawn at 256
    // and its box doubled.
    const float stretch = static_cast<float>(pixelSize) / drawnSize;
    Glyph glyph = Rasterise(code, drawnSize);
    glyph.Box = Rect::FromMinMax(glyph.Box.Min() * stretch, glyph.Box.Max() * stretch);
    // Stored only after Rasterise, which may empty the cache through MakeRoom. Blanks are stored
    // too, and so are not tried again.
    return glyphs_[key] = glyph;
}

Glyph Typeface::Rasterise(char32_t code, int pixelSize) {
    const FT_Face face = outlines_->face;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};

    const FT_Bitmap& ink = face->glyph->bitmap;
    const int inkWidth = static_cast<int>(ink.width), inkHeight = static_cast<int>(ink.rows);
    const int width = inkWidth + 2 * kBorder, height = inkHeight + 2 * kBorder;
    if (inkWidth == 0 || std::max(width, height) > kPageSide) return {};

    // Must come before page_ and the cursor are read, since it can change both.
    MakeRoom(width, height);
    Bitmap& page = At(pages_, page_);
    CopyInk(ink, page, cursorX_, cursorY_);

    const Vec2 size = Pixels(width, height);
    const Vec2 place = Pixels(cursorX_, cursorY_);
    // The box's lower left corner from the pen: ink 12 rows high with its top at 10 starts at -2,
    // and the border makes it -3.
    const Vec2 corner = Pixels(face->glyph->bitmap_left - kBorder, face->glyph->bitmap_top - inkHeight - kBorder);
    cursorX_ += width;
    return {&page, Rect::FromMinMax(place / kPageSide, (place + size) / kPageSide),
            Rect::FromMinMax(corner, corner + size)};
}

void Typeface::MakeRoom(int width, int height) {
    if (cursorX_ + width > kPageSide) {
        cursorX_ = 0;
        cursorY_ += std::exchange(shelfHeight_, 0);
    }
    if (cursorY_ + height > kPageSide) {
        cursorX_ = cursorY_ = shelfHeight_ = 0;
        // Only dragging the window through many sizes fills every page; starting over costs one untidy frame.
        page_ = (page_ + 1) % kMaxPages;
        // Back at the first page, the cached glyphs point at areas about to be overwritten, so all
        // are forgotten and drawn anew when asked for.
        if (page_ == 0) glyphs_.clear();
    }
    // A deque keeps its elements in place when it grows at the end, so the page pointers in
    // earlier glyphs stay valid.
    if (page_ == pages_.size()) pages_.emplace_back(kPageSide, kPageSide, Pixel{.A = 0});
    shelfHeight_ = std::max(shelfHeight_, height);
}

}  // namespace engine
