#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class LineRenderer;
class Material;
class Texture;
}  // namespace engine

namespace game {

/// The robot's eye laser: while its button is held it burns whatever Entity lies under the crosshair, a little each
/// frame. It also dresses the robot in its skin.
class EyeShooting : public Component {
public:
    /// The skins, one texture each for the robot and its car.
    struct MainMaterial {
        std::vector<Ref<engine::Texture>> listRobotSkin;
        std::vector<Ref<engine::Texture>> listCarSkin;

        static void Describe(Description<MainMaterial>& type);
    };

    Ref<engine::Material> materialRobot;
    MainMaterial mainMaterial;
    int dmgLaser = 0;  ///< each frame on the target
    Ref<Object> laserTransform;
    Ref<Object> beamStart;
    Ref<Object> beamEnd;
    Ref<Object> beam;
    float beamEndOffset = 1;       ///< metres short of what it hits
    float textureScrollSpeed = 8;  ///< repeats a second
    float textureLengthScale = 3;  ///< metres of one repeat
    float range = 0;               ///< metres
    int skin = 0;                  ///< of mainMaterial's lists
    /// Optional: the virtual button that holds the laser, for a body made from a template that no HUD button reaches.
    std::string fireButton;

    bool IsPressing() const { return isPressing; }

    void StartFireLaser();
    void EndFireLaser();
    void ChangeSkin();
    void FireLaser();

    static void Describe(Description<EyeShooting>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void LookAt();
    void Show(bool on) const;

    Ref<engine::LineRenderer> line;
    bool isPressing = false;
    bool isStart = false;  ///< the beam is shown
};

}  // namespace game
