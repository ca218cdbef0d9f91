/*
 * Keeps one line of text and the moment it expires. Current compares the clock at each call, so
 * nothing has to clear the line.
 */
#include "engine/services/toast.h"

#include "engine/base/run_state.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double kToastSeconds = 2;

struct Shown {
    std::string text;
    double until = 0;
};

RunState<Shown> shown;

}  // namespace

void Toast::Show(std::string text) {
    *shown = {std::move(text), Time::Exact(Clock::Real) + kToastSeconds};
}

std::string Toast::Current() {
    return Time::Exact(Clock::Real) < shown->until ? shown->text : std::string();
}

}  // namespace engine
