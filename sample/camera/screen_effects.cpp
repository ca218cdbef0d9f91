/*
 * Makes the crosshatch shader available under the name the effect declares, then adds the effect
 * to the camera's own object.
 */
#include "sample/camera/screen_effects.h"

#include "engine/render/camera.h"
#include "game/camera_input/effects/post_effect_drawing_crosshatch.h"

namespace sample {

void AddSketchLook(Camera& camera) {
    SharedAsset<ScreenShader>(std::string(PostEffectDrawingCrosshatch::ShaderName),
                              [](ScreenShader& shader) { shader.Pass = ScreenPass::Crosshatch; });
    camera.Host().Add<PostEffectDrawingCrosshatch>();
}

}  // namespace sample
