#pragma once

#include <string_view>

namespace engine {

/// Reports a name that code looks up and content lacks: an animator parameter, a clip event's receiver, a widget, a
/// child. Each place, kind and name is reported once a run, as a warning that playthroughs count as a failure.
///
/// A look-up whose name may rightly be absent uses its "try" form, which reports nothing.
class ContentGap {
public:
    /// Every report's line holds this, so that a test can tell gaps from other warnings.
    static constexpr std::string_view kMark = "content lacks";

    /// `place` is the path of the object that looked, `kind` says what sort of name it is ("animator parameter").
    static void Report(std::string_view place, std::string_view kind, std::string_view name);

    /// Distinct gaps reported in this run.
    static int Count();
};

}  // namespace engine
