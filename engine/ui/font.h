#pragma once

#include <memory>

#include "engine/scene/asset.h"

namespace engine {

class Typeface;

/// A TrueType file.
class Font : public FileAsset {
public:
    static constexpr std::string_view kDefaultPath = "Fonts/Default";

    /// What text without a font of its own is drawn with. Empty when the content has none.
    static Ref<Font> Default();

    Typeface& Face() const;

    void Decode(std::string_view bytes) override;
    std::string Encode() const override;

    static void Describe(Description<Font>& type);

private:
    std::shared_ptr<Typeface> face_;
};

}  // namespace engine
