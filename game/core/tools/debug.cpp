/*
 * Helpers that act on an object together with what lies below it, plus thin passes to the engine's
 * cursor lock. They keep no state of their own, so each call searches the object's children
 * afresh.
 */
#include "game/core/tools/debug.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/jointed_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"

namespace game {

// Execution goes on after a failed condition, so the caller still has to handle that case.
void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) engine::Log::Error("Assert! {}", message);
}

Vec3 Debug::GetCentroid(const Object& object) {
    if (const auto meshes = object.FindAllInChildren<engine::MeshRenderer>(); !meshes.empty()) {
        Vec3 sum;
        for (const auto& mesh : meshes) sum += mesh->WorldBounds().Center;
        // A plain average of the box centres, whatever the size of each mesh: centres at x = 0 and
        // x = 4 give 2. The check for an empty list above also keeps this from dividing by zero.
        return sum / static_cast<float>(meshes.size());
    }
    const auto jointed = object.FindInChildren<engine::JointedRenderer>();
    return jointed ? jointed->WorldBounds().Center : object.Position();
}

void Debug::SetVisible(Ref<Object> object, bool status, bool includeInactive) {
    if (!object) return;
    const auto search = includeInactive ? engine::Search::IncludeInactive : engine::Search::ActiveOnly;
    for (const auto& mesh : object->FindAllInChildren<engine::MeshRenderer>(search)) mesh->SetEnabled(status);
    for (const auto& mesh : object->FindAllInChildren<engine::JointedRenderer>(search)) mesh->SetEnabled(status);
}

void Debug::EnableCollider(Ref<Object> object, bool status) {
    if (!object) return;
    // No search mode is passed, unlike in SetVisible, so the default of FindAllInChildren decides
    // whether inactive children are reached.
    for (const auto& collider : object->FindAllInChildren<engine::Collider>()) collider->SetEnabled(status);
}

bool Debug::IsActive(Ref<Object> object) {
    return object && object->IsSwitchedOn();
}

void Debug::SetActive(Ref<Object> object, bool status) {
    if (object) object->SetActive(status);
}

void Debug::SetActiveRecursively(Ref<Object> object, bool status) {
    if (!object) return;
    // An empty child reference ends in the check above, so it needs no test here.
    for (const Ref<Object>& child : object->Children()) SetActiveRecursively(child, status);
    object->SetActive(status);
}

void Debug::Destroy(engine::Entity& entity) {
    if (engine::Runtime::IsPlaying()) {
        entity.Destroy();
    } else {
        entity.DestroyNow();
    }
}

void Compatibility::LockCursor(bool locked) {
    engine::Input::SetCursorLocked(locked);
}

bool Compatibility::IsCursorLocked() {
    return engine::Input::IsCursorLocked();
}

}  // namespace game
