#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

namespace test {

/// A fresh folder that goes, with its files, when this does.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// Removes and returns the reports of names that content lacks.
std::vector<std::string> TakeGaps(engine::LogCapture& log);

/// A running engine with an empty scene. A logged error or content gap that the test does not take with Errors() or
/// Gaps() fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }
    void TearDown() override;

    /// Ends the run and starts another, on the same content and data folders.
    void Restart(bool editMode = false);

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Makes a root object with one component.
    template <class T>
    static T& Make(std::string name = "Object") {
        return engine::Object::Create(std::move(name)).Add<T>();
    }

    std::vector<std::string> Errors() { return log_.Take(engine::LogLevel::Error); }
    std::vector<std::string> Gaps() { return TakeGaps(log_); }

    TempFolder content_;
    TempFolder data_;
    engine::LogCapture log_;

private:
    std::optional<engine::Runtime> runtime_;
};

}  // namespace test
