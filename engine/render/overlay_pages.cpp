/*
 * Rewrites the overlay's batches so that most small pictures are read from a few large pages,
 * which lets neighbouring batches merge. Arrange drops the places of pictures that are gone, then
 * TryArrange asks PlaceOf where each picture lies and moves the vertices' coordinates there.
 * Places last from one call to the next, so a picture is copied again only when its revision
 * changes. A picture that finds no place is drawn apart, with its coordinates untouched.
 */
#include "engine/render/overlay_pages.h"

#include "engine/base/checked.h"

namespace engine {
namespace {

// For instance, 82 becomes 96, while 96 stays.
int RoundUpToGutter(int pixels) {
    return (pixels + OverlayPages::kGutter - 1) / OverlayPages::kGutter * OverlayPages::kGutter;
}

// An address alone does not tell pictures apart, as a new one may stand where another was freed,
// so the tokens are compared.
bool IsGone(const std::weak_ptr<std::uint32_t>& original, const Bitmap& picture) {
    return original.lock() != picture.Stamp().Token();
}

std::vector<Bitmap> BlankLevels() {
    std::vector<Bitmap> levels;
    // The sides run 1024, 512, 256 and so on down to 1.
    for (int level = 0; level < OverlayPages::kLevels; ++level) {
        levels.emplace_back(OverlayPages::kSide >> level, OverlayPages::kSide >> level);
    }
    return levels;
}

/// Averages two by two pixels of the larger copy into each pixel of that area of the smaller.
void Shrink(const Bitmap& larger, Bitmap& smaller, int left, int bottom, int right, int top) {
    const std::span<const Pixel> from = larger.Pixels();
    const std::span<Pixel> to = smaller.Edit();
    const int width = larger.Width();
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t corner = static_cast<std::size_t>(2 * y) * width + 2 * x;
            const Pixel quad[] = {from[corner], from[corner + 1], from[corner + width], from[corner + width + 1]};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // Adding 2 before dividing rounds to the nearest: 0, 0, 1 and 1 give 1 rather than
                // 0.
                return static_cast<std::uint8_t>(
                    (quad[0].*channel + quad[1].*channel + quad[2].*channel + quad[3].*channel + 2) / 4);
            };
            to[static_cast<std::size_t>(y) * smaller.Width() + x] =
                Pixel{mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
}

/// Repeats the rim of that area of the page outwards, as clamping a picture of its own to the edge would.
void RepeatRim(Bitmap& page, int left, int bottom, int width, int height, int gutter) {
    // The page must have room for the gutter on all four sides. Pixels outside the area are
    // written and those inside are only read, so the order of the loops does not matter.
    const std::span<Pixel> pixels = page.Edit();
    const int side = page.Width();
    const auto at = [&](int x, int y) -> Pixel& { return pixels[static_cast<std::size_t>(y) * side + x]; };
    for (int y = bottom - gutter; y < bottom + height + gutter; ++y) {
        const int inside = Clamp(y, bottom, bottom + height - 1);
        for (int x = left - gutter; x < left + width + gutter; ++x) {
            const bool isRim = y != inside || x < left || x >= left + width;
            if (isRim) at(x, y) = at(Clamp(x, left, left + width - 1), inside);
        }
    }
}

}  // namespace

void OverlayPages::Arrange(const Overlay& overlay, const std::function<bool(const Bitmap&)>& keepApart) {
    // The keys of places_ are bare addresses, so expired entries must go before a lookup could
    // match one to another picture.
    DropOrphans();
    // The flag lets repacking happen once, on the first call that does not fit. While the overflow
    // lasts, later calls keep the places they have rather than copy everything again, and a call
    // that fits arms it anew.
    if (TryArrange(overlay, keepApart)) {
        isOverflowing_ = false;
    } else if (!std::exchange(isOverflowing_, true)) {
        // The shared pages may be full of pictures long gone from the screen: pack afresh those shown now.
        StartOver();
        // What still does not fit is drawn apart, so the answer is not needed.
        TryArrange(overlay, keepApart);
    }
}

std::span<const Bitmap> OverlayPages::PageLevels(int index) const {
    const PageEntry& entry = At(pages_, index);
    // A shared page counts as in use even when nothing is on it; a whole page only while its
    // picture lives.
    const bool isInUse = entry.Shared || (entry.Whole && !entry.Original.expired());
    return isInUse ? std::span<const Bitmap>(entry.Levels) : std::span<const Bitmap>();
}

// Answers whether repacking could help: false only when a plain shape or a picture small enough to
// share found no room. A larger picture never counts, since emptying the shared pages would free
// none for it.
bool OverlayPages::TryArrange(const Overlay& overlay, const std::function<bool(const Bitmap&)>& keepApart) {
    vertices_.clear();
    batches_.clear();
    bool fitted = true;
    for (const auto& [picture, clip, first, count, effect] : overlay.Batches()) {
        const bool isPlain = !picture || picture->Pixels().empty();
        const bool isFinished = effect.Finish != OverlayFinish::None;
        std::optional<Place> place;
        if (!isFinished && (isPlain || !keepApart(*picture))) {
            place = PlaceOf(isPlain ? white_ : *picture);
            fitted &= place || (!isPlain && std::max(picture->Width(), picture->Height()) > kLargestShared);
        }
        // Null stands for the pages. Which page is told by each vertex, so batches on different
        // pages can still merge.
        const Bitmap* apart = place ? nullptr : isPlain ? &white_ : picture;
        if (batches_.empty() || batches_.back().Apart != apart || batches_.back().Clip != clip ||
            batches_.back().Effect != effect) {
            batches_.push_back({apart, clip, Count(vertices_), 0, effect});
        }
        batches_.back().Count += count;

        for (const OverlayVertex& vertex : overlay.Vertices().subspan(first, count)) {
            Vertex& paged = vertices_.emplace_back(vertex.X, vertex.Y, vertex.U, vertex.V, vertex.Tint);
            if (!place) continue;
            // A plain shape's coordinates mean nothing, so it takes the middle of the white pixel.
            const Vec2 uv = isPlain ? Vec2{0.5f, 0.5f} : Vec2{vertex.U, vertex.V};
            // A picture 32 pixels wide at X = 16 turns u = 0.5 into (16 + 16) / 1024 = 0.03125.
            paged.U = (static_cast<float>(place->X) + uv.x * static_cast<float>(place->Width)) / kSide;
            paged.V = (static_cast<float>(place->Y) + uv.y * static_cast<float>(place->Height)) / kSide;
            paged.Page = static_cast<float>(place->Page);
        }
    }
    return fitted;
}

std::optional<OverlayPages::Place> OverlayPages::PlaceOf(const Bitmap& picture) {
    if (picture.Width() == kSide && picture.Height() == kSide) {
        const std::optional<int> page = WholePageFor(picture);
        // The place covers the whole page, so the coordinates come out unchanged.
        return page ? std::optional(Place{{}, 0, *page, 0, 0, kSide, kSide}) : std::nullopt;
    }
    if (std::max(picture.Width(), picture.Height()) > kLargestShared) return std::nullopt;

    const auto known = places_.find(picture.Stamp().Token().get());
    if (known == places_.end()) return Pack(picture);
    Place& place = known->second;
    if (place.Revision == picture.Stamp().Revision()) return place;
    // A picture that changed its size needs another slot, and the old one stays unused until
    // StartOver. One of the same size is copied over its old pixels.
    if (place.Width != picture.Width() || place.Height != picture.Height()) {
        places_.erase(known);
        return Pack(picture);
    }
    CopyToPage(picture, place);
    place.Revision = picture.Stamp().Revision();
    return place;
}

// Takes the first shared page with room, or else a new one. A picture of 50 by 20 pixels needs a
// slot of 96 by 64: 82 and 52 with the gutters, rounded up to multiples of 16.
std::optional<OverlayPages::Place> OverlayPages::Pack(const Bitmap& picture) {
    const int width = RoundUpToGutter(picture.Width() + 2 * kGutter);
    const int height = RoundUpToGutter(picture.Height() + 2 * kGutter);
    const auto fit = [&](const Shelves& shelves) -> std::optional<std::pair<int, int>> {
        // Tries the current shelf first, then a new one above it. The current shelf is the
        // topmost, so it may still grow taller.
        if (shelves.CursorX + width <= kSide && shelves.CursorY + height <= kSide) {
            return std::pair(shelves.CursorX, shelves.CursorY);
        }
        const int nextShelf = shelves.CursorY + shelves.ShelfHeight;
        if (nextShelf + height <= kSide) return std::pair(0, nextShelf);
        return std::nullopt;
    };

    int index = 0;
    std::optional<std::pair<int, int>> corner;
    for (; index < Count(pages_) && !corner; ++index) {
        if (At(pages_, index).Shared) corner = fit(*At(pages_, index).Shared);
    }
    if (corner) {
        // The loop steps once more after finding a corner, before its condition ends it.
        --index;
    } else {
        PageEntry* page = NewPage(true);
        if (!page) return std::nullopt;
        index = static_cast<int>(page - pages_.data());
        corner = {0, 0};
    }

    Shelves& shelves = *At(pages_, index).Shared;
    // A new shelf starts with no height; on the same one, the tallest slot so far decides where
    // the next shelf begins. Slots of 96 by 64 and 288 by 288 lie side by side, and the next shelf
    // starts at 288.
    if (corner->second != shelves.CursorY) shelves.ShelfHeight = 0;
    shelves.CursorX = corner->first + width;
    shelves.CursorY = corner->second;
    shelves.ShelfHeight = std::max(shelves.ShelfHeight, height);
    const Place place{picture.Stamp().Token(), picture.Stamp().Revision(), index,
                      corner->first + kGutter, corner->second + kGutter,   picture.Width(),
                      picture.Height()};
    CopyToPage(picture, place);
    return places_[picture.Stamp().Token().get()] = place;
}

std::optional<int> OverlayPages::WholePageFor(const Bitmap& picture) {
    PageEntry* page = nullptr;
    for (PageEntry& entry : pages_) {
        if (entry.Whole == &picture && !IsGone(entry.Original, picture)) page = &entry;
    }
    if (!page) page = NewPage(false);
    if (!page) return std::nullopt;
    // A page from NewPage has no picture yet, so it is always filled here. The old levels are
    // moved along, which saves allocating them again.
    if (page->Whole != &picture || page->Revision != picture.Stamp().Revision()) {
        *page = {std::nullopt, &picture, picture.Stamp().Token(), picture.Stamp().Revision(), std::move(page->Levels)};
        std::ranges::copy(picture.Pixels(), page->Levels.front().Edit().begin());
        for (int level = 1; level < kLevels; ++level) {
            const Bitmap& larger = At(page->Levels, level - 1);
            Shrink(larger, At(page->Levels, level), 0, 0, kSide >> level, kSide >> level);
        }
    }
    return static_cast<int>(page - pages_.data());
}

// Reuses an entry that is not shared and whose picture is gone, before adding one. Adding may move
// all entries, so pointers to them must not be kept across this call.
OverlayPages::PageEntry* OverlayPages::NewPage(bool isShared) {
    auto unused = std::find_if(pages_.begin(), pages_.end(),
                               [](const PageEntry& entry) { return !entry.Shared && entry.Original.expired(); });
    if (unused == pages_.end()) {
        if (Count(pages_) == kMostPages) return nullptr;
        unused = pages_.insert(pages_.end(), PageEntry{});
    }
    // The bitmaps are made once per entry and kept when it is reused, old pixels included.
    if (unused->Levels.empty()) unused->Levels = BlankLevels();
    unused->Whole = nullptr;
    unused->Original.reset();
    unused->Revision.reset();
    unused->Shared.reset();
    if (isShared) unused->Shared.emplace();
    return &*unused;
}

void OverlayPages::CopyToPage(const Bitmap& picture, const Place& place) {
    std::vector<Bitmap>& levels = At(pages_, place.Page).Levels;
    const std::span<Pixel> page = levels.front().Edit();
    for (int row = 0; row < place.Height; ++row) {
        std::copy_n(&picture.Pixels()[static_cast<std::size_t>(row) * place.Width], place.Width,
                    &page[static_cast<std::size_t>(place.Y + row) * kSide + place.X]);
    }
    RepeatRim(levels.front(), place.X, place.Y, place.Width, place.Height, kGutter);

    // Only the picture's slot is shrunk, so that its neighbours' rims stay as they were made.
    const int slotLeft = place.X - kGutter, slotBottom = place.Y - kGutter;
    // Must be rounded just as in Pack, to cover the same slot.
    const int slotRight = slotLeft + RoundUpToGutter(place.Width + 2 * kGutter);
    const int slotTop = slotBottom + RoundUpToGutter(place.Height + 2 * kGutter);
    for (int level = 1; level < kLevels; ++level) {
        const int scale = 1 << level;
        // Slots begin and end on multiples of 16, so these divisions are exact up to a scale of
        // 16. Beyond that the area is widened to whole pixels, which neighbours may share.
        Shrink(At(levels, level - 1), At(levels, level), slotLeft / scale, slotBottom / scale,
               (slotRight + scale - 1) / scale, (slotTop + scale - 1) / scale);
        // The gutter shrinks through 8, 4, 2 and 1, and is gone from the fifth copy on.
        const int gutter = kGutter / scale;
        if (gutter == 0) continue;
        // A picture narrower than the scale still keeps one pixel, as 5 / 8 would give none.
        RepeatRim(At(levels, level), place.X / scale, place.Y / scale, std::max(1, place.Width / scale),
                  std::max(1, place.Height / scale), gutter);
    }
}

// Forgets where everything lies but keeps shared pages shared. Their old pixels remain until new
// pictures are copied over them, and whole pages are not touched.
void OverlayPages::StartOver() {
    places_.clear();
    for (PageEntry& entry : pages_) {
        if (entry.Shared) entry.Shared.emplace();
    }
}

void OverlayPages::DropOrphans() {
    // Only the record goes; the slot's room on the page comes back with StartOver.
    std::erase_if(places_, [](const auto& entry) { return entry.second.Original.expired(); });
}

}  // namespace engine
