#pragma once

namespace engine::gl {

/// An OpenGL ES 3.0 context without a window or a display, current on this thread while it lives.
class OffscreenContext {
public:
    /// Throws Error when the system has none to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::gl
