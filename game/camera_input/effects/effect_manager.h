#pragma once

#include <vector>

#include "game/camera_input/effects/camera_effect.h"

namespace game {

/// Keeps the camera's effects, one of each class, and runs those that are playing.
class EffectManager : public Component {
public:
    /// Empty in a scene without one.
    static Ref<EffectManager> Instance();

    /// The effect of that class on this object, added when there is none.
    template <class T>
    Ref<T> Create() {
        T& effect = Host().FindOrAdd<T>();
        Register(effect);
        return effect;
    }
    /// Empty for a value that names no effect.
    Ref<CameraEffect> Create(CameraEffects::Type type);

    void Register(Ref<CameraEffect> effect);
    void Delete(Ref<CameraEffect> effect) { std::erase(effects_, effect); }
    void StopAll();
    void PostUpdate();

private:
    void OnCreate() override;

    std::vector<Ref<CameraEffect>> effects_;
};

}  // namespace game
