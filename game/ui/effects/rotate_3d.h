#pragma once

#include "game/prelude.h"

namespace game {

/// A model that the player spins about its own up axis by pressing on it and dragging sideways.
class Rotate3D : public Component {
public:
    float speedRotate = 0.5f;  ///< degrees a pixel

    bool IsPressed() const { return isPress; }

    static void Describe(Description<Rotate3D>& type);

private:
    void OnCreate() override { m_Transform = Host(); }
    void OnEnable() override;
    void OnFrame() override;

    bool PressedOnMe() const;

    Vec3 mPosDelta;
    Vec3 mPrevPos;
    Ref<Object> m_Transform;
    Ref<Object> cam_Transform;
    bool isPress = false;
};

}  // namespace game
