#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/desktop.h"

union SDL_Event;

namespace engine {

/// The app's window: the renderer draws into it, and it feeds keys, mouse and fingers to Input.
class Window : public Desktop {
public:
    /// Throws InputError when there is no display, or it cannot draw.
    Window(const std::string& title, int width, int height);
    ~Window() override;
    Window(const Window&) = delete;

    /// Hands on what has happened since the last call. Closing the window asks the runtime to quit.
    void PollEvents();
    /// Draws the frame and shows it.
    void Present();
    bool IsMinimised() const { return minimised_; }

    std::string Language() const override;
    void Minimise() override;
    bool OpenInBrowser(const std::string& address) override;

private:
    struct System;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void MoveMouse(int x, int y, int deltaX, int deltaY);
    void TakeSize();

    std::unique_ptr<System> system_;
    bool minimised_ = false;
    /// The system's id of each finger that is down, at the index that Input knows it by.
    std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace engine
