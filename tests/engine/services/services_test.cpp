/*
 * Checks the services that keep files in the data folder: settings, device id and analytics log.
 * Tests write or delete those files and restart the run to have them read afresh.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/service_settings.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Services = test::EngineTest;

TEST_F(Services, AMalformedSettingsFileIsReportedAndTheDefaultsHold) {
    WriteFile(data_ / "settings.json", R"({"Online": false, "Ads": {"Outcome": "Sometimes"}})");
    // One bad value discards the whole file, so the valid "Online": false does not count either.
    EXPECT_TRUE(Device::IsOnline());
    EXPECT_THAT(log_.Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("settings.json")));

    WriteFile(data_ / "settings.json", R"({"Online": false, "Links": {"Privacy": "https://example.org"}})");
    Restart();
    EXPECT_FALSE(Device::IsOnline());
    EXPECT_EQ(Device::Link("Privacy"), "https://example.org");
}

TEST_F(Services, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Device::OpenLink("https://example.org/a?b=c"));
    // The last two begin like web addresses and are refused for the space and the line break
    // inside them.
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://example.org --flag", "http://a\nb"}) {
        EXPECT_FALSE(Device::OpenLink(address)) << address;
    }
}

TEST_F(Services, TheDeviceIdLastsAsLongAsTheDataFolder) {
    const std::string id = Device::Id();
    Restart();
    EXPECT_EQ(Device::Id(), id);
    // The id is kept in this file, so without it the next run must make a new one.
    std::filesystem::remove(data_ / "device-id");
    Restart();
    EXPECT_NE(Device::Id(), id);
}

TEST_F(Services, TheAnalyticsLogIsBounded) {
    // About 2 MB are sent in total, far more than the list in memory or the files in the folder
    // may keep.
    for (int i = 0; i < 2000; ++i) Analytics::Send({std::string(1000, 'x')});
    EXPECT_LT(Analytics::Recent().size(), 1000u);
    uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(data_.Path())) bytes += file.file_size();
    EXPECT_LT(bytes, 600'000u);
}

}  // namespace
