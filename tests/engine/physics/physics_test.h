/*
 * Gives the physics tests a component that records notices and a fixture that builds common shapes
 * and runs time. The helpers return the collider or body they made, and a test reaches its object
 * through Host() to place it or add a Probe. Contacts are stored in the order they arrive, so a
 * test can look at the first impact after the run.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_surface.h"
#include "engine/scene/time.h"
#include "tests/support/engine_test.h"

namespace test {

using namespace engine;

/// Counts the hooks that its object gets, and runs a function in each step.
struct Probe : Component {
    std::function<void()> EachStep;
    int Entered = 0, Stayed = 0, Left = 0;
    std::vector<Contact> Impacts;
    int Partings = 0;

    void OnStep() override {
        if (EachStep) EachStep();
    }
    void OnTriggerEnter(Collider&) override { ++Entered; }
    void OnTriggerStay(Collider&) override { ++Stayed; }
    void OnTriggerExit(Collider&) override { ++Left; }
    void OnContactEnter(const Contact& contact) override { Impacts.push_back(contact); }
    void OnContactExit(const Contact&) override { ++Partings; }
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Block(Vec3 center, Vec3 size, Quat rotation = {}) {
        BoxCollider& box = Make<BoxCollider>("Block");
        box.SetSize(size);
        box.Host().SetPose(center, rotation);
        return box;
    }

    // The centre is at -5 and the height is 10, which puts the surface at 0.
    static BoxCollider& Ground() { return Block({0, -5, 0}, {2000, 10, 2000}); }

    static Body& Ball(Vec3 position, bool usesGravity = false) {
        Body& body = Make<Body>("Ball");
        body.Host().Add<SphereCollider>();
        body.Host().SetPosition(position);
        body.SetUsesGravity(usesGravity);
        return body;
    }

    // Counts steps and not frames, since a frame may pass without a step. If a frame takes
    // several, the run can end past `count`.
    static void RunSteps(int count) {
        const auto last = Time::StepCount() + count;
        while (Time::StepCount() < last) RunFrames();
    }
};

}  // namespace test
