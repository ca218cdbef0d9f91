/*
 * Turns a drag of the pointer into rotation. A press that hits this object's own collider starts
 * the drag, later frames turn the model by the pointer's movement since the frame before, and the
 * release ends it wherever the pointer is. The camera's object is taken on enabling and gives the
 * axis along which movement is measured.
 */
#include "game/ui/effects/rotate_3d.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/render/camera.h"

namespace game {

ENGINE_TYPE(Rotate3D);

void Rotate3D::Describe(Description<Rotate3D>& type) {
    type.Field("speedRotate", &Rotate3D::speedRotate);
}

void Rotate3D::OnEnable() {
    if (const Ref<engine::Camera> camera = engine::Camera::Main()) cam_Transform = camera->Host();
}

bool Rotate3D::PressedOnMe() const {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return false;
    const auto hit = engine::Physics::CastRay(camera->ScreenRay(engine::Input::MousePosition()));
    // A hit on a child's collider does not count, since the collider must sit on this very object.
    return hit && hit->Collider && &hit->Collider->Host() == &Host();
}

void Rotate3D::OnFrame() {
    const Vec3 pointer = Vec3::FromXY(engine::Input::MousePosition());
    if (engine::Input::WasPressed(engine::Key::MouseLeft) && PressedOnMe()) {
        isPress = true;
        mPrevPos = pointer;
    }
    if (!isPress) return;

    mPosDelta = (pointer - mPrevPos) * speedRotate;
    // Lying upside down, a turn about its own up axis would look backwards, so it waits to be set upright.
    if (Dot(m_Transform->Up(), Vec3::Up()) >= 0 && cam_Transform) {
        // With the camera's right along world X, 10 pixels to the right at speed 0.5 give -5
        // degrees.
        const float degrees = -Dot(mPosDelta, cam_Transform->Right());
        m_Transform->SetRotation(Quat::AngleAxis(degrees, m_Transform->Up()) * m_Transform->Rotation());
    }
    // Updated even when no turn was made, so movement while upside down is dropped and not applied
    // in one jump later.
    mPrevPos = pointer;
    if (engine::Input::WasReleased(engine::Key::MouseLeft)) isPress = false;
}

}  // namespace game
