/*
 * Gives the two text asset types their file extensions, by which resources are found and saved.
 */
#include "engine/content/text_asset.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(TextAsset);
ENGINE_TYPE(JsonTextAsset);

void TextAsset::Describe(Description<TextAsset>& type) {
    type.FileFormat(".txt");
}

void JsonTextAsset::Describe(Description<JsonTextAsset>& type) {
    type.Extends<TextAsset>().FileFormat(".json");
}

}  // namespace engine
