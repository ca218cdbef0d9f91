/*
 * Holds the typeface that Decode builds from a font file's bytes, replacing any earlier one. Until
 * then Face throws, and so does Encode, which goes through it; Default may come back empty.
 */
#include "engine/ui/font.h"

#include "engine/base/error.h"
#include "engine/content/resources.h"
#include "engine/reflect/description.h"
#include "engine/ui/typeface.h"

namespace engine {

ENGINE_TYPE(Font);

void Font::Describe(Description<Font>& type) {
    type.FileFormat(".ttf");
}

Ref<Font> Font::Default() {
    return Resources::Find<Font>(kDefaultPath);
}

Typeface& Font::Face() const {
    if (!face_) throw Error("{} holds no font", Label());
    return *face_;
}

void Font::Decode(std::string_view bytes) {
    face_ = std::make_shared<Typeface>(std::string(bytes));
}

std::string Font::Encode() const {
    return Face().File();
}

}  // namespace engine
