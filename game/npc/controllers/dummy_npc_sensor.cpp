/*
 * A contact sets a one-second countdown that frames run down, and CanMove stays false until it is
 * used up.
 */
#include "game/npc/controllers/dummy_npc_sensor.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr float kWaitAfterContact = 1;  // seconds

}  // namespace

ENGINE_TYPE(DummyNPCSensor);

void DummyNPCSensor::OnTriggerStay(engine::Collider&) {
    counter = kWaitAfterContact;
}

void DummyNPCSensor::OnFrame() {
    if (counter > 0) counter -= Time::Delta();
}

}  // namespace game
