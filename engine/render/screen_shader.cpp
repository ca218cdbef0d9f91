/*
 * Picks the values that a full-screen pass needs out of an effect's named ones, and packs them for
 * the device.
 */
#include "engine/render/screen_shader.h"

#include "engine/reflect/description.h"
#include "engine/render/material_values.h"

namespace engine {

ENGINE_TYPE(ScreenShader);

void ScreenShader::Describe(Description<ScreenShader>& type) {
    type.Field("Pass", &ScreenShader::Pass);
}

ScreenPassValues ScreenShader::ValuesOf(const MaterialValues& values) const {
    ScreenPassValues pass{.Pass = Pass};
    switch (Pass) {
        // A plain copy takes no values, so A and B keep their defaults.
        case ScreenPass::None: break;
        case ScreenPass::Crosshatch:
            pass.A = {values.GetFloat(kTime), values.GetFloat(kDistortion), 0, 0};
            pass.B = values.GetVector(kScreenResolution);
            break;
    }
    return pass;
}

}  // namespace engine
