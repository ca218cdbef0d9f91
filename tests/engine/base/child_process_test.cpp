/*
 * Hands work to a child process and checks what comes back to the caller: the returned string, or
 * an Error when the work throws or the child dies by a signal.
 */
#include "engine/base/child_process.h"

#include <csignal>

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace engine {
namespace {

TEST(ChildProcess, GivesBackWhatTheWorkReturnedAndKeepsWhatItChangedToItself) {
    int changed = 0;
    const std::string big(1 << 20, 'x');  // more than a pipe holds at once
    // The lambda writes to changed through a reference, but into the child's own copy of memory,
    // so the caller still reads 0 below.
    EXPECT_EQ(RunInChildProcess([&] {
                  changed = 1;
                  return big + "!";
              }),
              big + "!");
    EXPECT_EQ(RunInChildProcess([] { return std::string(); }), "");
    EXPECT_EQ(changed, 0);
}

TEST(ChildProcess, AFailureInTheChildIsThrownHere) {
    try {
        RunInChildProcess([]() -> std::string { throw Error("no driver answers"); });
        ADD_FAILURE() << "nothing was thrown";
    } catch (const Error& failure) {
        EXPECT_STREQ(failure.what(), "no driver answers");
    }
    EXPECT_THROW(RunInChildProcess([]() -> std::string {
                     std::raise(SIGKILL);
                     return "never";
                 }),
                 Error);
}

}  // namespace
}  // namespace engine
