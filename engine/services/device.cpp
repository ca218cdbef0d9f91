/*
 * Answers questions about the machine, many of them from the service settings, and passes window
 * and browser requests to the desktop. Without a desktop those requests are only logged. The id is
 * the one value that this code stores: it is read from the data folder or made anew, then held in
 * memory for the run.
 */
#include "engine/services/device.h"

#include <climits>
#include <random>
#include <thread>

#include <fmt/ranges.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/services/data_file.h"
#include "engine/services/desktop.h"
#include "engine/services/service_settings.h"
#include "engine/services/toast.h"

namespace engine {
namespace {

constexpr std::size_t kIdLength = 32;

RunState<std::string> deviceId;

// Not from the run's random stream: two installs must differ, also under the same seed.
std::string NewId() {
    std::random_device random;
    // Each of the four numbers is padded to 8 digits, so the whole has the 32 that LoadOrMakeId
    // checks for; 0x1f becomes 0000001f.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string LoadOrMakeId() {
    const std::string path = DataFilePath("device-id");
    // A stored id of any other length, such as one cut short, is replaced by a new one.
    if (const auto stored = ReadFile(path); stored && stored->size() == kIdLength) return *stored;
    const std::string id = NewId();
    try {
        if (!path.empty()) WriteFile(path, id);
    } catch (const Error& failure) {
        // The new id still serves for this run, as Id keeps it in memory.
        Log::Warning("the device id is not kept: {}", failure.what());
    }
    return id;
}

bool IsWebAddress(std::string_view address) {
    // Taken as unsigned, so bytes from 0x80 up are large numbers that fail the upper bound, and
    // not negative ones. Spaces and the control characters below them fail the lower bound.
    const auto isPrintable = [](unsigned char letter) { return letter > ' ' && letter < 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, isPrintable);
}

}  // namespace

bool Device::IsOnline() {
    return ServiceSettings::Current().Online;
}

std::string Device::Language() {
    std::string language = ServiceSettings::Current().Language;
    // The setting wins, then the desktop's answer, then English.
    if (language.empty() && Desktop::current) language = Desktop::current->Language();
    return language.empty() ? "en" : language;
}

float Device::Dpi() {
    return ServiceSettings::Current().Dpi;
}

int Device::MemoryMb() {
    if (const int given = ServiceSettings::Current().MemoryMb; given > 0) return given;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, since the byte count may not fit a long: 2097152 pages of 4096
    // bytes give 8192.
    return static_cast<int>(std::min<long long>(static_cast<long long>(pages) * pageSize / (1024 * 1024), INT_MAX));
}

int Device::ProcessorCount() {
    // The library answers 0 when it cannot tell.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int Device::SdkLevel() {
    return ServiceSettings::Current().SdkLevel;
}

bool Device::SupportsImageEffects() {
    return ServiceSettings::Current().ImageEffects;
}

bool Device::IsDevelopmentBuild() {
    return UPTOWN_DEVELOPMENT_BUILD;
}

std::string Device::Version() {
    const std::string& version = ServiceSettings::Current().Version;
    return version.empty() ? UPTOWN_VERSION : version;
}

std::string Device::Id() {
    if (deviceId->empty()) *deviceId = LoadOrMakeId();
    return *deviceId;
}

void Device::Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) {
    Log::Info("vibration: {} ms{}", fmt::join(pattern, ", "), repeatFrom < 0 ? "" : ", repeating");
}

void Device::Vibrate(std::int64_t milliseconds) {
    // A pattern opens with a rest, so a rest of 0 starts the vibration at once.
    Vibrate(std::array<std::int64_t, 2>{0, milliseconds});
}

void Device::StopVibrating() {
    Log::Info("vibration: stopped");
}

void Device::MoveToBackground() {
    if (Desktop::current) return Desktop::current->Minimise();
    Log::Info("moving to the background");
}

void Device::ShowToast(std::string text) {
    Toast::Show(std::move(text));
}

std::string Device::Link(std::string_view name) {
    const auto& links = ServiceSettings::Current().Links;
    const auto found = links.find(std::string(name));
    // An unknown name gives "", which OpenLink refuses.
    return found == links.end() ? std::string() : found->second;
}

bool Device::OpenLink(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("\"{}\" is not opened: it is no http or https address", address);
        return false;
    }
    Log::Info("opening {}", address);
    // Without a desktop the logged request counts as opened; with one, its own answer is passed
    // on.
    return !Desktop::current || Desktop::current->OpenInBrowser(std::string(address));
}

}  // namespace engine
