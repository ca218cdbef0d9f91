#pragma once

namespace engine {

/// Discards standard error for as long as it lives. System libraries chatter there while they probe for devices.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int original_;
};

}  // namespace engine
