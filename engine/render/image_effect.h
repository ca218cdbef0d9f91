#pragma once

#include "engine/render/material_values.h"
#include "engine/render/screen_shader.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

/// A full-screen pass over the picture of the camera on its object: the camera draws into a picture of its own,
/// which the pass then paints where the camera would have drawn. Several on one camera run in the order they were
/// switched on.
class ImageEffect : public Component {
public:
    Ref<ScreenShader> Shader;
    /// What the shader reads, by the names it gives.
    MaterialValues Values;

    /// Those of the enabled effects on that object.
    static std::vector<ScreenPassValues> PassesOn(const Object& camera);

    static void Describe(Description<ImageEffect>& type);

protected:
    void OnEnable() override { entry_.Join(*this); }
    void OnDisable() override { entry_.Leave(); }

private:
    LiveList<ImageEffect>::Entry entry_;
};

}  // namespace engine
