#pragma once

#include "game/prelude.h"

namespace game {

enum class TransformerForm { Robot, Car };

/// Keeps the form of a body that can be a robot or a car, and the models that show it.
class Transformer : public Component {
public:
    TransformerForm currentForm = TransformerForm::Robot;
    bool transformating = false;
    Ref<Object> robotModel;
    Ref<Object> transformationModel;  ///< plays the unfolding

    /// Does nothing again until DeInit.
    void Init(TransformerForm form);
    /// Breaks off a running transformation.
    void DeInit();

    static void Describe(Description<Transformer>& type);

private:
    void OnStart() override { Init(TransformerForm::Robot); }

    bool inited = false;
};

}  // namespace game
