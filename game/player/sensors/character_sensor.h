#pragma once

#include "game/world/triggers/hero_sensor.h"

namespace game {

/// The trigger around the player: it offers nearby vehicles and metro entrances, and makes people greet.
class CharacterSensor : public HeroSensor {
protected:
    virtual void ProceedOnEnter(engine::Collider& other);
    virtual void ProceedOnStay(engine::Collider& other);

private:
    void OnTriggerEnter(engine::Collider& other) override { ProceedOnEnter(other); }
    void OnTriggerStay(engine::Collider& other) override { ProceedOnStay(other); }
};

/// A sensor by which others know the player, and which itself reacts to nothing.
class CharacterSensorLight : public CharacterSensor {
private:
    void ProceedOnEnter(engine::Collider&) override {}
    void ProceedOnStay(engine::Collider&) override {}
};

/// Marks the player's body for the vehicle points of quests.
class CharacterSource : public Component {};

}  // namespace game
