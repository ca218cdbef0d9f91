#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/content_stamp.h"

namespace engine {

/// A colour of one byte a channel, not multiplied by its alpha.
struct Pixel {
    std::uint8_t R = 255, G = 255, B = 255, A = 255;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Row 0 is the bottom one, so texture coordinate (0, 0) is the bottom left corner.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {0, 0, 0, 0});

    /// Throws InputError when the bytes are no usable PNG file.
    static Bitmap FromPng(std::string_view bytes);
    std::string ToPng() const;
    /// Throws Error when the file cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }

    Pixel At(int x, int y) const { return pixels_.at(IndexOf(x, y)); }
    void Set(int x, int y, Pixel pixel) { Edit()[IndexOf(x, y)] = pixel; }

    std::span<const Pixel> Pixels() const { return pixels_; }
    /// The pixels for writing; the device takes the picture anew when it next draws it.
    std::span<Pixel> Edit() {
        stamp_.Touch();
        return pixels_;
    }

    const ContentStamp& Stamp() const { return stamp_; }

private:
    std::size_t IndexOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    ContentStamp stamp_;
};

}  // namespace engine
