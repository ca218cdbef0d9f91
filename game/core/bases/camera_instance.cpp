/*
 * Keeps the camera root in a file-level reference, and finds or makes it again whenever that
 * reference is empty.
 */
#include "game/core/bases/camera_instance.h"

#include "engine/scene/scene.h"

namespace game {
namespace {

Ref<Object> cameraRoot;

}  // namespace

Object& CameraInstance::GetCameraRoot() {
    if (!cameraRoot) cameraRoot = engine::TryFindObject(RootName);  // made on first use
    if (!cameraRoot) cameraRoot = Object::Create(std::string(RootName));
    return *cameraRoot;
}

}  // namespace game
