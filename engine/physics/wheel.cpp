/*
 * Mounts a wheel's tyre on the solid of the nearest body and keeps its figures up to date. The
 * wheel owns the tyre, while the solid's Tyres list holds a bare pointer that Withdraw must take
 * out. Radius and suspension pass through MarkChanged and Sync, but torques and steering are
 * written straight to the tyre. carrier_ and body_ are set and cleared together, and carrier_
 * tells whether the wheel is mounted.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/body.h"
#include "engine/physics/core/conversions.h"
#include "engine/physics/core/simulation.h"
#include "engine/physics/core/solid.h"
#include "engine/physics/core/tyre.h"
#include "engine/reflect/description.h"
#include "engine/scene/time.h"

namespace engine {

using physics::IsPositive;
using physics::IsSane;
using physics::Simulation;

namespace {

// Travel must be above zero; the other figures may be zero but not negative.
bool IsUsable(const WheelSettings& settings) {
    const auto values = {settings.Spring,   settings.Damper,   settings.ForwardGrip,
                         settings.SideGrip, settings.PeakSlip, settings.Leverage};
    return IsPositive(settings.Travel) &&
           std::ranges::all_of(values, [](float value) { return IsSane(value) && value >= 0; });
}

}  // namespace

ENGINE_TYPE(Wheel);

void WheelSettings::Describe(Description<WheelSettings>& type) {
    type.Field("Travel", &WheelSettings::Travel)
        .Field("Spring", &WheelSettings::Spring)
        .Field("Damper", &WheelSettings::Damper)
        .Field("ForwardGrip", &WheelSettings::ForwardGrip)
        .Field("SideGrip", &WheelSettings::SideGrip)
        .Field("PeakSlip", &WheelSettings::PeakSlip)
        .Field("Leverage", &WheelSettings::Leverage);
}

void Wheel::Describe(Description<Wheel>& type) {
    type.Field("Radius", &Wheel::radius_).Field("Settings", &Wheel::settings_).Check(&Wheel::CheckContent);
}

// Throws on bad figures, where the setters log an error and keep the former values.
void Wheel::CheckContent() const {
    if (!IsPositive(radius_) || !IsUsable(settings_)) throw Error("a wheel's figures must be positive");
}

Wheel::Wheel() : PhysicsComponent(Stage::Parts), tyre_(std::make_unique<physics::Tyre>()) {}
Wheel::~Wheel() = default;

void Wheel::SetRadius(float radius) {
    if (!Accepts(IsPositive(radius), "radius") || radius == radius_) return;
    radius_ = radius;
    MarkChanged();
}

void Wheel::SetSettings(const WheelSettings& settings) {
    if (!Accepts(IsUsable(settings), "suspension")) return;
    settings_ = settings;
    MarkChanged();
}

void Wheel::SetMotorTorque(float newtonMetres) {
    if (!Accepts(IsSane(newtonMetres), "torque")) return;
    tyre_->MotorTorque = newtonMetres;
    if (body_ && newtonMetres != 0) body_->WakeUp();
}

void Wheel::SetBrakeTorque(float newtonMetres) {
    if (!Accepts(IsSane(newtonMetres), "torque")) return;
    // Only easing the brake wakes the body: going from 500 to 200 does, going from 200 to 500 does
    // not. The comparison needs the old torque, so it comes before the write.
    if (body_ && newtonMetres < tyre_->BrakeTorque) body_->WakeUp();
    tyre_->BrakeTorque = std::max(newtonMetres, 0.0f);
}

void Wheel::SetSteerAngle(float degrees) {
    if (!Accepts(IsSane(degrees), "steer angle")) return;
    steerAngle_ = degrees;
    tyre_->Steer = ToRadians(degrees);
}

bool Wheel::IsGrounded() const {
    return tyre_->Ground.has_value();
}

// Spin is in radians per second, so a spin of 2π gives 60.
float Wheel::Rpm() const {
    return static_cast<float>(tyre_->Spin) * 60 / (2 * kPi);
}

Vec3 Wheel::HubBelow(Vec3 top, Quat axes) const {
    const btScalar drop = carrier_ ? tyre_->Drop(physics::ToBullet(top, axes)) : settings_.Travel;
    return top + axes * Vec3::Down() * static_cast<float>(drop);
}

Wheel::Pose Wheel::WorldPose() const {
    const Quat axes = Host().Rotation();
    // Between steps the roll is taken back by the part of the step not yet shown. At a fraction of
    // 0.25 it lags by three quarters of a step's turn; inside a step it is used as it stands.
    const btScalar roll = tyre_->Roll + (Time::InStep() ? 0 : tyre_->Spin * (Time::StepFraction() - 1) * Time::kStep);
    return {HubBelow(Host().Position(), axes), axes * Quat::Euler(ToDegrees(static_cast<float>(roll)), steerAngle_, 0)};
}

Vec3 Wheel::WorldHub() const {
    return HubBelow(Host().Position(), Host().Rotation());
}

// Poses shown by the simulation do not mark a mounted wheel, which would otherwise be synced and
// wake its body for the simulation's own movement.
void Wheel::OnMoved() {
    if (!body_ || !Simulation::Get().IsShowingPoses()) MarkChanged();
}

void Wheel::OnReparented() {
    // Sync keeps the old body while carrier_ is set, so a wheel under a new body must be withdrawn
    // first. Under the same body only the mount is worked out anew.
    if (NearestBody() != body_) Withdraw();
    MarkChanged();
}

void Wheel::Sync() {
    const Ref<Body> body = carrier_ ? body_ : NearestBody();
    if (!body || !body->solid_->InWorld) return;
    const auto mount = physics::MountOf(Host(), {}, {}, &body->Host());
    if (!Accepts(mount.has_value(), "pose")) return;
    tyre_->Mount = *mount;
    ApplySettings();
    body->WakeUp();
    // A mounted wheel needs only the refresh above; going on would add its tyre to the list a
    // second time.
    if (carrier_) return;

    body_ = body;
    carrier_ = body->solid_.get();
    carrier_->Tyres.push_back(tyre_.get());
    body->AddDependent(*this);
    // OnMoved treats shown poses differently once body_ is set, so the watch is worked out again
    // after that.
    RefreshPoseWatch();
}

void Wheel::ApplySettings() {
    // Only the vertical scale counts, without its sign: a radius of 0.4 at a scale of -2 becomes
    // 0.8. The floor keeps a flattened object from bringing radius and travel to zero.
    const float scale = std::max(std::abs(Host().WorldScale().y), kTinyLength);
    tyre_->Layer = Host().Layer();
    tyre_->Radius = radius_ * scale;
    tyre_->Travel = settings_.Travel * scale;
    tyre_->Spring = settings_.Spring;
    tyre_->Damper = settings_.Damper;
    tyre_->ForwardGrip = settings_.ForwardGrip;
    tyre_->SideGrip = settings_.SideGrip;
    tyre_->PeakSlip = ToRadians(settings_.PeakSlip);
    tyre_->Leverage = settings_.Leverage;
}

// The solid is woken while carrier_ still points to it, and a second call does nothing. Ground
// contact and spin are dropped, but the tyre lives on with its torques and steering for the next
// mounting.
void Wheel::Withdraw() {
    if (!carrier_) return;
    std::erase(carrier_->Tyres, tyre_.get());
    Simulation::Get().World.Wake(*carrier_);
    tyre_->LeaveGround();
    tyre_->Spin = 0;
    carrier_ = nullptr;
    body_ = nullptr;
    RefreshPoseWatch();
}

}  // namespace engine
