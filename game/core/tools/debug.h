// Small operations on objects, for debugging aids and tool panels. Those that take a Ref ignore an empty one.
#pragma once

#include "game/prelude.h"

namespace game::Debug {

/// Logs an error when the condition is false.
void Assert(bool condition, std::string_view message = {});

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Info(format, std::forward<Args>(args)...);
}

/// The middle of the meshes on and below an object; without any, its position.
Vec3 GetCentroid(const Object& object);
/// Switches the meshes on and below an object.
void SetVisible(Ref<Object> object, bool status, bool includeInactive);
void EnableCollider(Ref<Object> object, bool status);

bool IsActive(Ref<Object> object);
void SetActive(Ref<Object> object, bool status);
/// Children first.
void SetActiveRecursively(Ref<Object> object, bool status);

/// At the end of the frame in play, and at once in edit mode.
void Destroy(engine::Entity& entity);

}  // namespace game::Debug

namespace game::Compatibility {

using Debug::Destroy;
using Debug::EnableCollider;
using Debug::GetCentroid;
using Debug::IsActive;
using Debug::SetActive;
using Debug::SetActiveRecursively;
using Debug::SetVisible;

/// A locked cursor is hidden, and any other is shown.
void LockCursor(bool locked);
bool IsCursorLocked();

}  // namespace game::Compatibility
