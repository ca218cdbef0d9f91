#pragma once

#include "game/prelude.h"

namespace game {

class PreviewIKHandler;

/// The left-hand grip of a gun shown in the preview room: while the gun is out, the dummy's left hand holds it.
class PreviewHandTarget : public Component {
public:
    Ref<Object> LeftHandHintOnWeapon;  ///< where the elbow bends toward

    static void Describe(Description<PreviewHandTarget>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<PreviewIKHandler> IKHandler;
    Ref<Object> LeftHandTargetOnPlayer;
    Ref<Object> LeftHandHintOnPlayer;
};

}  // namespace game
