#pragma once

#include <utility>

#include "engine/render/bitmap.h"
#include "engine/scene/asset.h"

namespace engine {

/// A picture as an asset: a ".png" file, or made at run time. On meshes it repeats; in the overlay it does not.
class Texture : public FileAsset {
public:
    /// What a camera draws into it lives on the device alone, and is not seen here.
    const Bitmap& Picture() const { return picture_; }
    Bitmap& Picture() { return picture_; }
    void SetPicture(Bitmap picture) { picture_ = std::move(picture); }

    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    /// Drops the pixels.
    void Resize(int width, int height) { picture_ = Bitmap(width, height); }

    void Decode(std::string_view bytes) override { picture_ = Bitmap::FromPng(bytes); }
    std::string Encode() const override { return picture_.ToPng(); }

    static void Describe(Description<Texture>& type);

private:
    Bitmap picture_;
};

}  // namespace engine
