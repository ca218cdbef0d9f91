#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/overlay.h"

namespace engine {

/// Gathers the overlay's pictures into the square pages of one texture array, so that neighbouring shapes with
/// different pictures share a draw call. A picture of exactly a page's size, such as a page of glyphs, is a page of
/// its own; one no larger than kLargestShared on a side shares a page with others; any other is drawn apart.
class OverlayPages {
public:
    static constexpr int kSide = 1024;          ///< pixels
    static constexpr int kLargestShared = 256;  ///< pixels on a side
    static constexpr int kMostPages = 8;
    /// Pixels of repeated rim round a shared picture. Places are aligned to it, so that down to a sixteenth of its size
    /// a picture's smaller copies average only its own pixels, and a page samples as a picture of its own would.
    static constexpr int kGutter = 16;
    static constexpr int kLevels = 11;  ///< copies of a page, each half the last, down to one pixel

    struct Vertex {
        float X = 0, Y = 0;  ///< screen pixels from the bottom left
        float U = 0, V = 0;  ///< of the page, or of the picture drawn apart
        Pixel Tint;
        float Page = 0;
    };

    struct Batch {
        const Bitmap* Apart = nullptr;  ///< none for the pages
        std::optional<OverlayClip> Clip;
        int First = 0;  ///< vertex; three make a triangle
        int Count = 0;
        OverlayEffect Effect;  ///< a finished shape is drawn apart, since its finish reads its picture's coordinates
    };

    /// Rewrites the overlay's shapes onto the pages, keeping their order. `keepApart` names pictures whose pixels
    /// are not in memory, such as those that cameras draw into.
    void Arrange(const Overlay& overlay, const std::function<bool(const Bitmap&)>& keepApart);

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const Batch> Batches() const { return batches_; }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// The page and its smaller copies; none for a page not in use. The first one's stamp tells when the device's
    /// copy is stale.
    std::span<const Bitmap> PageLevels(int index) const;

private:
    struct Place {
        std::weak_ptr<std::uint32_t> Original;
        std::uint32_t Revision = 0;
        int Page = 0;
        int X = 0, Y = 0;  ///< of the picture's bottom left, in page pixels
        int Width = 0, Height = 0;
    };

    /// Where the next picture goes on a page that pictures share, which is filled shelf by shelf from the bottom.
    struct Shelves {
        int CursorX = 0, CursorY = 0, ShelfHeight = 0;
    };

    struct PageEntry {
        std::optional<Shelves> Shared;
        const Bitmap* Whole = nullptr;
        std::weak_ptr<std::uint32_t> Original;  ///< of the whole picture
        std::optional<std::uint32_t> Revision;  ///< of the whole picture, as copied
        std::vector<Bitmap> Levels;
    };

    bool TryArrange(const Overlay& overlay, const std::function<bool(const Bitmap&)>& keepApart);
    /// None when the picture is to be drawn apart, or when the pages are full.
    std::optional<Place> PlaceOf(const Bitmap& picture);
    std::optional<Place> Pack(const Bitmap& picture);
    std::optional<int> WholePageFor(const Bitmap& picture);
    /// None when there are kMostPages in use.
    PageEntry* NewPage(bool isShared);
    void CopyToPage(const Bitmap& picture, const Place& place);
    void StartOver();
    void DropOrphans();

    Bitmap white_{1, 1, Pixel()};
    std::vector<PageEntry> pages_;
    std::map<const void*, Place> places_;  ///< by the picture's stamp token
    bool isOverflowing_ = false;           ///< more pictures are shown than the pages hold
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
