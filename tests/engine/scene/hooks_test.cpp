/*
 * Checks the record of which hooks an object's components want: the answer is yes until a send
 * shows otherwise, and it changes as components come and go.
 */
#include "engine/scene/hooks.h"

#include "engine/physics/colliders.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

struct Sensor : Component {
    int Stays = 0;
    void OnTriggerStay(Collider&) override { ++Stays; }
};

struct Bystander : Component {};

using HooksTest = test::EngineTest;

TEST_F(HooksTest, AHookIsWantedWhileAnyComponentOfTheObjectMayOverrideIt) {
    Collider& other = Object::Create("Other").Add<BoxCollider>();
    Object& object = Object::Create("Object");
    object.Add<Bystander>();
    EXPECT_TRUE(Hooks::IsWanted(object, Hook::TriggerStay)) << "not known yet";

    // Sending is what finds out that no component here overrides the hook. The answer is kept per
    // hook, so TriggerEnter stays unknown and therefore wanted.
    Hooks::SendTrigger(object, Hook::TriggerStay, other);
    EXPECT_FALSE(Hooks::IsWanted(object, Hook::TriggerStay));
    EXPECT_TRUE(Hooks::IsWanted(object, Hook::TriggerEnter)) << "only the hook that was sent is known";

    // A new component must undo the earlier no, or its override would never be called.
    Sensor& sensor = object.Add<Sensor>();
    EXPECT_TRUE(Hooks::IsWanted(object, Hook::TriggerStay));
    Hooks::SendTrigger(object, Hook::TriggerStay, other);
    Hooks::SendTrigger(object, Hook::TriggerStay, other);
    EXPECT_EQ(sensor.Stays, 2);
    EXPECT_TRUE(Hooks::IsWanted(object, Hook::TriggerStay));

    sensor.DestroyNow();
    EXPECT_FALSE(Hooks::IsWanted(object, Hook::TriggerStay)) << "the one that wanted it is gone";
}

}  // namespace
}  // namespace engine
