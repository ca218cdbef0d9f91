/*
 * Makes the time service's reply in memory and returns a request that is already finished. Request
 * tries the cases in order: offline fails, an empty address is answered from the engine's clock,
 * and a named address is logged and fails.
 */
#include "engine/services/server_time.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/services/device.h"
#include "engine/services/service_settings.h"

namespace engine {

void WebRequest::Answer(std::string text) {
    done_ = succeeded_ = true;
    text_ = std::move(text);
}

void WebRequest::Fail() {
    done_ = true;
    succeeded_ = false;
    text_.clear();
}

DateTime ServerTime::Epoch() {
    return DateTime::From({.Year = 2022, .Month = 1, .Day = 1});
}

std::string ServerTime::ReplyFor(DateTime utc) {
    // Dividing by the ticks of one millisecond drops any remainder; a moment one second after the
    // epoch gives 1000.
    const int64_t milliseconds = (utc.Ticks - Epoch().Ticks) / (DateTime::kTicksPerSecond / 1000);
    // Doubled braces print as single ones, so that moment reads {"code":200,"message":1000}.
    return fmt::format(R"({{"code":{},"message":{}}})", kOk, milliseconds);
}

std::shared_ptr<WebRequest> ServerTime::Request() {
    auto request = std::make_shared<WebRequest>();
    const std::string& address = ServiceSettings::Current().TimeServer;
    if (!Device::IsOnline()) {
        request->Fail();
    } else if (address.empty()) {
        request->Answer(ReplyFor(Calendar::UtcNow()));
    } else {
        // The platform has no web client yet, so a named server is reported rather than silently replaced.
        Log::Warning("the time server at \"{}\" cannot be reached: this build answers only locally", address);
        request->Fail();
    }
    return request;
}

}  // namespace engine
