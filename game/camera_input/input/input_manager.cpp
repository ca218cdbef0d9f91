/*
 * Keeps the one shared manager, selects a preset among the components of its object and runs it in
 * GameUpdate. Presets write into the slots, and readers get a value only while its slot is valid.
 */
#include "game/camera_input/input/input_manager.h"

#include "engine/reflect/description.h"
#include "game/camera_input/input/game_input.h"
#include "game/camera_input/touch/mobile_controls.h"
#include "game/core/bases/camera_instance.h"

namespace game {
namespace {

Ref<InputManager> instance;

// Compares positions in InputType, so a slot added or moved there changes group with its place.
// WaypointPos, for example, lies between Fire and Action and belongs to Character.
bool IsInGroup(InputType type, InputGroup group) {
    switch (group) {
        case InputGroup::CameraMove: return type <= InputType::Aim;
        case InputGroup::Character: return type >= InputType::Fire && type <= InputType::Action;
        case InputGroup::All: return true;
        case InputGroup::None: break;
    }
    return false;
}

}  // namespace

ENGINE_TYPE(InputManager);

void InputManager::Describe(Description<InputManager>& type) {
    type.Field("InputPreset", &InputManager::InputPreset)
        .Field("FilterInput", &InputManager::FilterInput)
        .Field("MobileInput", &InputManager::MobileInput)
        .Field("StartOnTouchLayer", &InputManager::StartOnTouchLayer);
}

Ref<InputManager> InputManager::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<InputManager>("CameraInput");
    return instance;
}

Ref<InputManager> InputManager::Current() {
    return instance;
}

void InputManager::OnCreate() {
    instance = this;
    SetInputPreset(InputPreset);
}

void InputManager::OnStart() {
    if (!StartOnTouchLayer) return;
    MobileInput = true;
    const auto touchLayer = MobileControls::Instance();
    touchLayer->Host().SetActive(true);
    touchLayer->SetEnabled(true);
}

void InputManager::SetInputPreset(game::InputPreset preset) {
    for (const auto& candidate : Host().FindAll<GameInput>()) {
        if (candidate->PresetType() != preset) continue;
        currInput_ = candidate;
        InputPreset = preset;
        return;
    }
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        // Only Enabled changes: a value already written stays valid until the next reset.
        if (IsInGroup(static_cast<InputType>(slot), group)) inputs_[slot].Enabled = status;
    }
}

void InputManager::ResetInputArray() {
    for (InputSlot& slot : inputs_) slot.Valid = false;
}

void InputManager::GameUpdate() {
    isValid_ = true;
    // Comes before the change of preset below, so the outgoing preset decides whether the old
    // slots survive into this update.
    if (!currInput_ || currInput_->ResetInputArray()) ResetInputArray();
    // When the object lacks the wanted preset, the old one goes on running and the search is
    // repeated in the next frame.
    if (!currInput_ || currInput_->PresetType() != InputPreset) SetInputPreset(InputPreset);
    if (currInput_) currInput_->UpdateInput();
}

}  // namespace game
