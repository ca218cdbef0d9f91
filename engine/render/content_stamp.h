#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Identifies a piece of data and its edits, so that a device knows when its own copy is stale or orphaned.
class ContentStamp {
public:
    ContentStamp() = default;
    ContentStamp(const ContentStamp&) {}
    ContentStamp& operator=(const ContentStamp&) {
        Touch();
        return *this;
    }

    void Touch() { ++*revision_; }
    std::uint32_t Revision() const { return *revision_; }

    /// Its address is the identity; a weak pointer to it expires with the data.
    const std::shared_ptr<std::uint32_t>& Token() const { return revision_; }

private:
    std::shared_ptr<std::uint32_t> revision_ = std::make_shared<std::uint32_t>(0);
};

}  // namespace engine
