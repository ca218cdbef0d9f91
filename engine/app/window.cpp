/*
 * Opens the SDL window with its OpenGL ES context and passes its events to the engine. PollEvents
 * empties SDL's queue into Handle, which forwards keys, text, mouse and fingers to InputFeed and a
 * wish to close to Runtime; Present draws a frame and shows it. Places are turned from SDL's
 * top-left origin into Screen pixels counted from the bottom. The constructor's order matters:
 * hints, SDL, attributes, window, context, then Graphics.
 */
#include "engine/app/window.h"

#include <SDL.h>

#include "engine/base/error.h"
#include "engine/base/quiet_standard_error.h"
#include "engine/input/input_feed.h"
#include "engine/render/graphics.h"
#include "engine/scene/runtime.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

bool ConnectToDisplay() {
    const QuietStandardError quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // SDL falls back on these when it finds no display. They count only when the user asked for them.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER");
}

Key KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

/// Goes by the key's place, so that WASD lies together on every keyboard layout.
Key KeyOfScancode(SDL_Scancode code) {
    if (code == SDL_SCANCODE_AC_BACK) return Key::Escape;
    return KeyNamed(SDL_GetScancodeName(code)).value_or(Key::None);
}

}  // namespace

/// What SDL holds for the window. It is let go of also when the window's constructor throws.
struct Window::System {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~System() {
        // From the inside out: Graphics lets go while the context still exists, then come the
        // context, its window and SDL itself. This runs as well when the constructor threw before
        // there was a context.
        Graphics::ReleaseContext();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Window::Window(const std::string& title, int width, int height) : system_(std::make_unique<System>()) {
    // Set before SDL starts, which is when it reads this hint; otherwise it would take SIGINT and
    // SIGTERM for itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without these two, SDL could also report a touch as a mouse and a mouse as a touch, and one
    // press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!ConnectToDisplay()) {
        throw InputError("there is no display to open a window on; --headless runs without one");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    system_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (system_->window) system_->context = SDL_GL_CreateContext(system_->window);
    if (!system_->context) {
        throw InputError("cannot open an OpenGL ES 3.0 window ({}); --headless runs without one", SDL_GetError());
    }

    SDL_GL_SetSwapInterval(1);
    Graphics::UseCurrentContext();
    TakeSize();
    current = this;
}

// Defined here because the unique_ptr can destroy a System only where that type is complete.
Window::~Window() = default;

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // A pause gives the cursor back even while the game captures it. The mode is set only on a
    // change, not each frame.
    const auto captured = static_cast<SDL_bool>(InputFeed::CapturesCursor() && !Runtime::IsPaused());
    if (captured != SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(captured);
}

void Window::Present() {
    Graphics::DrawFrame(Screen::Width(), Screen::Height());
    SDL_GL_SwapWindow(system_->window);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Runtime::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return InputFeed::SetKey(KeyOfScancode(event.key.keysym.scancode), event.key.state);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y, event.motion.xrel, event.motion.yrel);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Moves first, so that the press counts at the event's own place. The zeros keep it
            // from adding motion.
            MoveMouse(event.button.x, event.button.y, 0, 0);
            return InputFeed::SetKey(KeyOfButton(event.button.button), event.button.state);
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return TakeSize();
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: minimised_ = false; break;
        // Releases that happen elsewhere may not be reported, so keys and fingers are dropped now.
        // A finger still on the glass is then ignored until it is set down anew.
        case SDL_WINDOWEVENT_FOCUS_LOST: fingers_.clear(); return InputFeed::ReleaseAll();
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    auto slot = std::ranges::find(fingers_, std::optional<std::int64_t>(finger.fingerId));
    if (slot == fingers_.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // Takes the first free number: with fingers 0 and 1 down and 0 lifted, the next one is 0
        // again. Slots are emptied and not erased, so the others keep their numbers.
        slot = std::ranges::find_if(fingers_, std::logical_not{});
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
        *slot = finger.fingerId;
    }
    const auto id = static_cast<int>(slot - fingers_.begin());
    // SDL gives fingers as fractions from the top left: on 1280x720, (0.25, 0.25) becomes (320,
    // 540).
    InputFeed::PutFinger(id, Scale({finger.x, 1 - finger.y}, Screen::Size()));
    if (event.type != SDL_FINGERUP) return;
    InputFeed::LiftFinger(id);
    slot->reset();
}

// SDL counts the mouse in points from the top left, and a dense display has several pixels to a point.
void Window::MoveMouse(int x, int y, int deltaX, int deltaY) {
    int width = 0;
    SDL_GetWindowSize(system_->window, &width, nullptr);
    const float density = Screen::Size().x / static_cast<float>(std::max(width, 1));
    const auto pixels = [&](int right, int down) {
        return Vec2{static_cast<float>(right), static_cast<float>(-down)} * density;
    };
    // With a density of 2 and 1200 pixels of height, the point (100, 50) gives (200, -100) and
    // then (200, 1099).
    InputFeed::MoveMouse(pixels(x, y) + Vec2{0, Screen::Size().y - 1}, pixels(deltaX, deltaY));
}

void Window::TakeSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(system_->window, &width, &height);
    // A size of zero is passed over, so the last good one stays.
    if (width > 0 && height > 0) Screen::SetSize(width, height);
}

std::string Window::Language() const {
    // SDL allocates the list and the caller must free it. The first entry is the most preferred;
    // no list gives an empty text.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

void Window::Minimise() {
    SDL_MinimizeWindow(system_->window);
}

bool Window::OpenInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine
