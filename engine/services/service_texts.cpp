/*
 * Holds one replaceable translator that Translate passes its text through; while none is set, the
 * text comes back unchanged.
 */
#include "engine/services/service_texts.h"

#include "engine/base/run_state.h"

namespace engine {
namespace {

RunState<ServiceTexts::Translator> current;

}  // namespace

void ServiceTexts::SetTranslator(Translator translator) {
    *current = std::move(translator);
}

std::string ServiceTexts::Translate(std::string_view text) {
    return *current ? (*current)(text) : std::string(text);
}

}  // namespace engine
