/*
 * Points the standard error descriptor at /dev/null, and back at a saved duplicate on destruction.
 */
#include "engine/base/quiet_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietStandardError::QuietStandardError() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int sink = original_ < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    // If either step failed, standard error stays as it was.
    if (sink < 0) return;
    dup2(sink, STDERR_FILENO);
    close(sink);
}

QuietStandardError::~QuietStandardError() {
    if (original_ < 0) return;
    dup2(original_, STDERR_FILENO);
    close(original_);
}

}  // namespace engine
