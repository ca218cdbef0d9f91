/*
 * Runs the bare engine for unit tests, on temporary folders that outlast a restart. Time passes
 * only as the test runs frames, and seconds are turned into a number of frames.
 */
#include "tests/support/engine_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/content_gap.h"
#include "engine/base/error.h"
#include "engine/storage/preferences.h"

namespace test {

using engine::Runtime;

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "uptown-test-XXXXXX") {
    // mkdtemp replaces the six X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw engine::Error("cannot make {}", path_);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failed removal without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void EngineTest::TearDown() {
    // The engine ends before the log is read, so that errors logged while it shuts down count too.
    runtime_.reset();
    EXPECT_THAT(Errors(), testing::IsEmpty());
    EXPECT_THAT(Gaps(), testing::IsEmpty());
}

std::vector<std::string> TakeGaps(engine::LogCapture& log) {
    return log.Take(engine::LogLevel::Warning, engine::ContentGap::kMark);
}

void EngineTest::Restart(bool editMode) {
    runtime_.reset();
    runtime_.emplace(engine::RunSettings{.EditMode = editMode,
                                         .ContentFolder = content_.Path(),
                                         .DataFolder = data_.Path(),
                                         .StartDate = engine::DateTime::From({2025, 6, 1, 12})});
    engine::Preferences::Open(data_.Path());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Runtime::RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(engine::RoundToInt(seconds / Runtime::kFrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is also checked after the last frame: with 2 frames allowed, it is asked three
    // times.
    for (int left = engine::RoundToInt(seconds / Runtime::kFrameSeconds); !condition(); --left) {
        if (left == 0) return false;
        Runtime::RunFrame();
    }
    return true;
}

}  // namespace test
