#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Bitmap;
class Camera;
}  // namespace engine

namespace game {

/// Photographs the preview models one after another, on a key, and writes each as a transparent picture for the
/// shop's icons.
class CaptureCarFrame : public Component {
public:
    static constexpr std::string_view kModels = "PreviewModel/NewPatrons";
    /// Below the data folder.
    static constexpr std::string_view kFolder = "_Game/Screenshots";
    static constexpr int kPictureSize = 512;  ///< pixels a side

    /// Its object stays hidden but while it takes a picture.
    Ref<engine::Camera> camera;

    /// Takes a picture of what the camera sees now, and writes it by that name.
    void Capture(const std::string& fileName);
    /// Reports a picture that cannot be written, and goes on.
    static void SaveTexture(const engine::Bitmap& picture, const std::string& fileName);
    static std::string PathOf(const std::string& fileName);

    static void Describe(Description<CaptureCarFrame>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Routine CaptureModels();

    bool isCapturing_ = false;
};

}  // namespace game
