#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace engine {

/// A ".txt" file.
class TextAsset : public FileAsset {
public:
    std::string Text;

    void Decode(std::string_view bytes) override { Text = bytes; }
    std::string Encode() const override { return Text; }

    static void Describe(Description<TextAsset>& type);
};

/// A ".json" file that the game parses itself.
class JsonTextAsset : public TextAsset {
public:
    static void Describe(Description<JsonTextAsset>& type);
};

}  // namespace engine
