/*
 * Readies a body for use in a given form and puts it back, with one flag pairing the two calls.
 */
#include "game/actors/body/transformer.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Transformer);

void Transformer::Describe(Description<Transformer>& type) {
    type.Field("robotModel", &Transformer::robotModel).Field("transformationModel", &Transformer::transformationModel);
}

void Transformer::Init(TransformerForm form) {
    if (std::exchange(inited, true)) return;
    currentForm = form;
    robotModel->SetActive(true);
    transformationModel->SetActive(false);
}

void Transformer::DeInit() {
    StopRoutines();
    // Cleared by hand, since a routine stopped halfway never reaches its own end.
    transformating = false;
    transformationModel->SetActive(false);
    inited = false;
}

}  // namespace game
