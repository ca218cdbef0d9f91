/*
 * Times an effect, weighs its fades and keeps its turn of the view apart from that of the camera
 * mode. Play resets the clock; PostUpdate then advances it and calls the derived class's OnUpdate,
 * which moves or turns the rig. Once Length has passed, the effect either plays again or stops.
 */
#include "game/camera_input/effects/camera_effect.h"

#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/effects/noise.h"
#include "game/core/maths/interpolation.h"

namespace game {

void CameraEffect::Describe(Description<CameraEffect>& type) {
    type.Field("Loop", &CameraEffect::Loop)
        .Field("Length", &CameraEffect::Length)
        .Field("FadeIn", &CameraEffect::FadeIn)
        .Field("FadeOut", &CameraEffect::FadeOut)
        .Method("Play", &CameraEffect::Play)
        .Method("Stop", &CameraEffect::Stop);
}

void CameraEffect::OnStart() {
    EffectManager::Instance()->Register(this);
}

void CameraEffect::Delete() {
    EffectManager::Instance()->Delete(this);
}

void CameraEffect::Play() {
    elapsed_ = 0;
    angleOffset_ = {};
    // Neither fade may outlast the effect: with a Length of 1, a FadeIn of 3 becomes 1, and the
    // field keeps that value.
    FadeIn = engine::Clamp(FadeIn, 0, Length);
    FadeOut = engine::Clamp(FadeOut, 0, Length);
    playing_ = true;
    OnPlay();
}

void CameraEffect::Stop() {
    playing_ = false;
}

void CameraEffect::PostUpdate() {
    elapsed_ += Time::Delta();
    OnUpdate();
    if (elapsed_ <= Length) return;
    if (Loop) {
        Play();
    } else {
        Stop();
    }
}

Object& CameraEffect::Rig() const {
    return CameraManager::Instance()->RigCamera->Host();
}

CameraEffect::FadeState CameraEffect::Phase() const {
    // Fade-out is tested first and wins where the two overlap: with a Length of 1 and both fades
    // at 0.8, 0.5 seconds is already fade-out.
    if (FadeOut > 0 && elapsed_ > Length - FadeOut) return FadeState::FadeOut;
    return elapsed_ < FadeIn ? FadeState::FadeIn : FadeState::Full;
}

float CameraEffect::FadeWeight() const {
    switch (Phase()) {
        case FadeState::FadeIn: return Interpolation::LerpS3(0.0f, 1.0f, 1 - elapsed_ / FadeIn);
        case FadeState::FadeOut:
            return Interpolation::LerpS2(1.0f, 0.0f, engine::InverseLerp(Length - FadeOut, Length, elapsed_));
        case FadeState::Full: break;
    }
    return 1;
}

void CameraEffect::OffsetAngles(Vec3 degrees) {
    // With 2 degrees held last frame and 3 wanted now, the view turns by just 1 more.
    Rig().SetRotation(Quat::Euler(Rig().Rotation().EulerAngles() - angleOffset_ + degrees));
    angleOffset_ = degrees;
}

void CameraEffect::Shake(float size, float speed) {
    OffsetAngles(SmoothRandom::GetVector3(speed) * size * FadeWeight());
}

}  // namespace game
