/*
 * Logs each missing name once, by keeping a set of the reports made so far in this run.
 */
#include "engine/base/content_gap.h"

#include <set>
#include <string>
#include <tuple>

#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

using Gap = std::tuple<std::string, std::string, std::string>;

RunState<std::set<Gap>> reported;

}  // namespace

void ContentGap::Report(std::string_view place, std::string_view kind, std::string_view name) {
    // The set keeps an empty place as it is; only the logged line puts "(no object)" there.
    if (!reported->emplace(place, kind, name).second) return;
    Log::Warning("{}: {} the {} '{}'", place.empty() ? "(no object)" : place, kMark, kind, name);
}

int ContentGap::Count() {
    return static_cast<int>(reported->size());
}

}  // namespace engine
