#include "sample/tools/icon_capture.h"

#include "engine/reflect/enum.h"
#include "engine/render/camera.h"
#include "game/tools/items/capture_car_frame.h"
#include "sample/kit/models.h"
#include "sample/prelude.h"
#include "sample/vehicles/car_designs.h"
#include "sample/vehicles/car_meshes.h"
#include "sample/vehicles/car_parts.h"

namespace sample {
namespace {

/// The vehicles photographed, each named as the folders name their models: the vehicle, then how it looks.
constexpr std::pair<CarModel, const char*> kVehicles[] = {
    {CarModel::Taxi, "Yellow"},
    {CarModel::Police, "Blue"},
    {CarModel::Sports, "Red"},
};

/// Three quarters from the front and a little above, so that the whole car fills the picture.
constexpr Vec3 kCameraPlace{3.4f, 1.9f, 4.2f};
constexpr Vec3 kCarMiddle{0, 0.1f, 0};

/// A car as it looks, in its first colour, with nothing that drives it.
void BuildPreviewModel(Object& root, CarModel model) {
    const CarDesign& design = DesignOf(model);
    AddModel(root, car_meshes::Whole(design)).Overrides.SetColor("_ColorTint", design.Colors.front());
    AddGlass(root, design);
    for (const float axle : {design.Shape.FrontAxle, design.Shape.RearAxle}) {
        for (const float side : {-1.0f, 1.0f}) {
            AddModel(root.CreateChild("Wheel", design.Shape.Hub(side, axle) + kRoadToCar), car_meshes::Wheel());
        }
    }
}

void AddPreviewModels() {
    for (const auto& [model, look] : kVehicles) {
        SharedTemplate(fmt::format("{}/{} {}", CaptureCarFrame::kModels, EnumName(model), look),
                       [model](Object& root) { BuildPreviewModel(root, model); });
    }
}

}  // namespace

void BuildIconCaptureScene() {
    AddPreviewModels();
    Object& root = Object::Create("IconCapture");
    Object& eye = root.CreateChild("CaptureCamera", kCameraPlace, Quat::LookRotation(kCarMiddle - kCameraPlace));
    auto& camera = eye.Add<Camera>();
    camera.Clear = ClearMode::SolidColor;
    root.Add<CaptureCarFrame>().camera = camera;
}

}  // namespace sample
