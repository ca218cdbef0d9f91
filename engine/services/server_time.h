#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/date_time.h"

namespace engine {

/// A request to a web service, answered later.
class WebRequest {
public:
    bool IsDone() const { return done_; }
    /// Whether it was answered with a text, rather than failed.
    bool Succeeded() const { return succeeded_; }
    /// The reply; empty when it failed.
    const std::string& Text() const { return text_; }

    void Answer(std::string text);
    void Fail();

private:
    bool done_ = false;
    bool succeeded_ = false;
    std::string text_;
};

/// The service that tells the current time, so that waiting on a timer cannot be cut short by setting the device's
/// clock. It replies with a JSON object whose "code" is 200 and whose "message" is the milliseconds since the
/// service's epoch, the start of 2022 in UTC.
///
/// The setting "TimeServer" names the service's address. Without one the reply is made here from the engine's
/// clock, which is what a test moves.
class ServerTime {
public:
    static constexpr int kOk = 200;

    /// The epoch of the service's milliseconds.
    static DateTime Epoch();
    /// The reply, in the service's form, for that moment.
    static std::string ReplyFor(DateTime utc);

    /// Answers at once. It fails offline, and at an address that this build cannot reach.
    static std::shared_ptr<WebRequest> Request();
};

}  // namespace engine
