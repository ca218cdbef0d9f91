/*
 * Collects the shader values of the enabled effects on one camera's object.
 */
#include "engine/render/image_effect.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(ImageEffect);

void ImageEffect::Describe(Description<ImageEffect>& type) {
    type.Field("Shader", &ImageEffect::Shader).Field("Values", &ImageEffect::Values);
}

std::vector<ScreenPassValues> ImageEffect::PassesOn(const Object& camera) {
    std::vector<ScreenPassValues> passes;
    for (const ImageEffect* effect : LiveList<ImageEffect>::Members()) {
        // Hosts are compared by identity, and an effect without a shader adds no pass, so the
        // result may be empty.
        if (&effect->Host() == &camera && effect->Shader) passes.push_back(effect->Shader->ValuesOf(effect->Values));
    }
    return passes;
}

}  // namespace engine
