// Puts people, and what they hold and sit in, on objects.
#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/render/jointed_renderer.h"
#include "sample/characters/looks.h"
#include "sample/characters/skeleton.h"

namespace sample {

/// Gives the object a skeleton, standing at ease with its feet at the origin, and draws that look on it.
JointedRenderer& AddHumanoid(Object& model, const Look& look);

/// An animator for a humanoid at or below the object.
Animator& AddAnimator(Object& object, Ref<StateMachine> machine = {});

/// A place for a weapon in a fist: z runs along a barrel, and y out of the top of a gun or along a bat.
Object& AddGrip(Object& model, Side side, std::string name);

/// A skeleton that sits behind a steering wheel, with its hips at that local position.
void AddSeatedSkeleton(Object& object, Vec3 hips);

/// Where people stand to get in and out of a seat whose hips lie at that position, all facing the vehicle's forward:
/// the left door, the right door, a driver who is pulled out, whoever pulls, and a dead driver.
std::array<Vec3, 5> EntryPoints(Vec3 hips, float groundY);

}  // namespace sample
