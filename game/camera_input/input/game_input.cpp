/*
 * Gives the presets their guarded way into the slots, and finds the world point under a screen
 * position.
 */
#include "game/camera_input/input/game_input.h"

#include "engine/physics/physics.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/collision/camera_collision.h"

namespace game {

void GameInput::SetInput(InputType type, InputSlot::AnyValue value) {
    InputSlot& slot = InputManager::Instance()->GetInput(type);
    // A slot that is switched off keeps both its old value and its Valid flag.
    if (!slot.Enabled) return;
    slot.Value = value;
    slot.Valid = true;
}

void GameInput::SetMove(Vec2 stick) {
    padFilter_.AddSample(stick);
    SetInput(InputType::Move, padFilter_.GetValue());
}

std::optional<Vec3> GameInput::FindWaypointPosition(Vec2 screenPosition) {
    const engine::Ray ray = CameraManager::Instance()->RigCamera->ScreenPointToRay(screenPosition);
    for (const engine::RayHit& hit : engine::Physics::CastRayAll(ray.Origin, ray.Direction)) {
        // Colliders of other classes are passed over. Taking the first match relies on the hits
        // coming nearest first.
        if (CameraCollision::Instance()->GetCollisionClass(*hit.Collider) == CollisionClass::Collision)
            return hit.Point;
    }
    return std::nullopt;
}

}  // namespace game
