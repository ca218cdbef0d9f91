/*
 * Keeps a picture as an array of pixels and converts it from and to PNG with the stb libraries.
 * Rows are stored bottom first in memory and top first in files, so both directions pass through
 * CopyFlipped. The limit on the sides is tested before decoding, so an oversized picture is
 * refused before its pixels are unpacked.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace engine {
namespace {

// Must match the four bytes of Pixel, as decoded bytes are read directly as pixels.
constexpr int kChannels = 4;
constexpr int kMaxSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG";

/// Files keep their top row first.
void CopyFlipped(const Pixel* from, Pixel* to, int width, int height) {
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        // In a picture of 3 rows, row 0 goes to row 2. The two buffers must not overlap.
        std::copy_n(from + row * width, width, to + (height - 1 - row) * width);
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw Error("a picture cannot be {}x{} pixels", width, height);
    }
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

// Checks x by itself, because an x beyond the width would otherwise land in the next row. In a
// picture 4 wide, (1, 2) is index 9.
std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw Error("pixel ({}, {}) is outside a {}x{} picture", x, y, width_, height_);
    }
    return static_cast<std::size_t>(y) * width_ + x;
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The signature is tested as well because stb also accepts other formats.
    if (!bytes.starts_with(kPngSignature) || !stbi_info_from_memory(data, size, &width, &height, &channels)) {
        throw InputError("not a PNG picture");
    }
    if (width > kMaxSide || height > kMaxSide) throw InputError("the picture is too large ({}x{})", width, height);

    // Asks for four channels whatever the file has; `channels` receives the file's own count.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!decoded) throw InputError("the PNG picture is damaged");

    Bitmap bitmap(width, height);
    CopyFlipped(reinterpret_cast<const Pixel*>(decoded.get()), bitmap.pixels_.data(), width, height);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::vector<Pixel> flipped(pixels_.size());
    CopyFlipped(pixels_.data(), flipped.data(), width_, height_);

    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 tells stb that the rows follow each other without gaps.
    if (pixels_.empty() || !stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, flipped.data(), 0)) {
        throw Error("cannot encode a {}x{} picture", width_, height_);
    }
    return bytes;
}

void Bitmap::SavePng(const std::string& path) const {
    WriteFile(path, ToPng());
}

}  // namespace engine
