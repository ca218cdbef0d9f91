// One configuration class for each camera mode and one for the collision. They differ only in their built-in values,
// and in the override file that their name selects.
#pragma once

#include "game/camera_input/config/config.h"

namespace game::camera {

class ThirdPersonConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class ThirdPersonConfigBIG : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class CarConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class FlyConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class CollisionConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class DeadConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class FPSConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class DebugConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class LookAtConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class OrbitConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class RPGConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class RTSConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

class EmptyConfig : public Config {
    NamedList<ParamSet> Defaults() const override;
};

}  // namespace game::camera
