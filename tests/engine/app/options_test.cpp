/*
 * Checks how command-line options and input scripts are parsed, above all what is refused. The
 * option tests go through ParseOptions and compare the whole message, since that is what a user
 * gets to read.
 */
#include "engine/app/options.h"

#include <gtest/gtest.h>

#include "engine/app/script.h"
#include "engine/base/error.h"

namespace engine {
namespace {

// Puts a program name first, because the parser expects arguments laid out as main receives them.
std::optional<AppOptions> ParseOptions(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "uptown");
    return AppOptions::Parse("Uptown", static_cast<int>(arguments.size()), arguments.data());
}

TEST(AppOptions, AnEmptyFolderIsRefusedAndNotReplacedByTheDefault) {
    for (const char* option : {"--data", "--content"}) {
        // Caught by hand so that the message can be compared; reaching the line after the call
        // means the value was accepted.
        try {
            ParseOptions({option, ""});
            ADD_FAILURE() << option << " was taken";
        } catch (const InputError& refusal) {
            EXPECT_STREQ(refusal.what(), fmt::format("{}: the folder's name is empty", option).c_str());
        }
    }
    EXPECT_EQ(ParseOptions({"--data", "saves"})->DataFolder, "saves");
}

TEST(AppOptions, ThreadsAreAWholeNumberWithinReach) {
    EXPECT_EQ(ParseOptions({})->Threads, 0u) << "all of them by default";
    EXPECT_EQ(ParseOptions({"--threads", "3"})->Threads, 3u);
    for (const char* threads : {"-1", "two", "1.5", "100000"}) {
        try {
            ParseOptions({"--threads", threads});
            ADD_FAILURE() << threads << " was taken";
        } catch (const InputError& refusal) {
            EXPECT_STREQ(refusal.what(),
                         fmt::format("--threads: \"{}\" is not a whole number from 0 to 256", threads).c_str());
        }
    }
}

TEST(Script, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    EXPECT_NO_THROW(Script::Parse("\xEF\xBB\xBFwait 1\nkey W down\n", "script"));
    // Anywhere but at the very start, the mark is part of the line and makes it unreadable.
    EXPECT_THROW(Script::Parse("wait 1\n\xEF\xBB\xBFkey W down\n", "script"), InputError);
}

}  // namespace
}  // namespace engine
