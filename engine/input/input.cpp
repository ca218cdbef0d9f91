/*
 * Queues what the devices report and applies it once per frame, so that keys and touches hold
 * still until the next input phase. InputFeed appends changes; BeginFrame clears what belongs to
 * one frame and applies the queue in order. It stops at the first change that would hide an
 * earlier one of the same frame, and everything behind that waits too. A press and release queued
 * together therefore show in two successive frames. The left mouse button also acts as finger 0,
 * unless the cursor is captured.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <map>
#include <variant>

#include "engine/base/run_state.h"
#include "engine/input/input_feed.h"
#include "engine/input/key_bindings.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr double kRepeatTapSeconds = 0.3;

// clang-format off
struct KeyChange { Key key; bool down; };
struct Typing { std::string text; };
struct MouseMove { Vec2 position, delta; };
struct WheelTurn { float notches; };
struct FingerPut { int id; Vec2 position; };
struct FingerLift { int id; };
struct ReleaseEverything {};
// clang-format on

using Change = std::variant<KeyChange, Typing, MouseMove, WheelTurn, FingerPut, FingerLift, ReleaseEverything>;

/// The state of the frame, and the changes that wait for a later one.
struct Devices {
    struct Tap {
        double time = -kRepeatTapSeconds;
        int count = 0;
    };

    std::deque<Change> queue;
    std::bitset<kKeyCount> held, changed;
    std::string typed;
    Vec2 mousePosition, mouseDelta;
    float wheelDelta = 0;
    bool cursorLocked = false;
    bool mouseIsFinger = false;
    std::vector<Touch> touches;
    std::map<int, Tap> lastTaps;

    void BeginFrame() {
        changed.reset();
        typed.clear();
        mouseDelta = {};
        wheelDelta = 0;
        // Lifted touches have had their one frame in the list. They go before the queue is
        // applied, so that the same finger can come down again.
        std::erase_if(touches, [](const Touch& touch) { return touch.Lifted(); });
        for (Touch& touch : touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = {};
        }
        const auto apply = [this](const auto& change) { return Apply(change); };
        while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
    }

    Touch* FindTouch(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::Id);
        return found == touches.end() ? nullptr : &*found;
    }

    // Each Apply refuses a change that would hide one made in this frame; the queue then waits for the next.

    bool Apply(const KeyChange& change) {
        const auto index = static_cast<size_t>(change.key);
        // A change that alters nothing, such as a repeated press of a held key, is used up without
        // marking the key as changed.
        if (change.key == Key::None || held[index] == change.down) return true;
        if (changed[index]) return false;
        // The finger goes first: if it has to wait, the key is left untouched and the whole change
        // is tried again next frame.
        if (change.key == Key::MouseLeft && !TouchWithMouse(change.down)) return false;
        held[index] = change.down;
        changed[index] = true;
        return true;
    }

    bool TouchWithMouse(bool down) {
        // A button pressed while the cursor was captured never became a finger, so its release
        // lifts none. Capture is only asked about on the way down, so a finger already down is
        // still lifted.
        if (down == mouseIsFinger || (down && InputFeed::CapturesCursor())) return true;
        if (down ? !Apply(FingerPut{kMouseFinger, mousePosition}) : !Apply(FingerLift{kMouseFinger})) {
            return false;
        }
        mouseIsFinger = down;
        return true;
    }

    bool Apply(const Typing& typing) {
        typed += typing.text;
        return true;
    }

    bool Apply(const MouseMove& move) {
        // A drag moves finger 0 as well. If that touch began in this frame the whole move waits,
        // so mouse and finger stay together.
        if (mouseIsFinger && !Apply(FingerPut{kMouseFinger, move.position})) return false;
        mousePosition = move.position;
        mouseDelta += move.delta;
        return true;
    }

    bool Apply(const WheelTurn& turn) {
        wheelDelta += turn.notches;
        return true;
    }

    bool Apply(const FingerPut& put) {
        Touch* touch = FindTouch(put.id);
        if (!touch) {
            touches.push_back({.Id = put.id, .Position = put.position, .TapCount = CountTap(put.id)});
            return true;
        }
        // A new touch keeps Began for its whole frame, and a lifted one must leave the list before
        // its number is used again.
        if (touch->Phase == TouchPhase::Began || touch->Lifted()) return false;
        // Several moves in a frame add up: from x = 10 to 13 and on to 18 gives a Delta of 8.
        touch->Delta += put.position - touch->Position;
        touch->Position = put.position;
        if (touch->Delta != Vec2::Zero()) touch->Phase = TouchPhase::Moved;
        return true;
    }

    bool Apply(const FingerLift& lift) {
        Touch* touch = FindTouch(lift.id);
        if (!touch || touch->Lifted()) return true;
        // A finger that came down or moved in this frame is lifted in the next, so Ended never
        // replaces Began or Moved.
        if (touch->Phase != TouchPhase::Stationary) return false;
        touch->Phase = TouchPhase::Ended;
        return true;
    }

    bool Apply(ReleaseEverything) {
        const auto isFresh = [](const Touch& touch) { return touch.Phase == TouchPhase::Began; };
        // Waits for key changes and new touches to be seen, but a touch that only moved is
        // cancelled at once.
        if (changed.any() || std::ranges::any_of(touches, isFresh)) return false;
        // The keys held until now become the changed ones and none is held, so WasReleased is true
        // for exactly those keys.
        changed = std::exchange(held, {});
        mouseIsFinger = false;
        for (Touch& touch : touches) touch.Phase = touch.Lifted() ? touch.Phase : TouchPhase::Cancelled;
        return true;
    }

    int CountTap(int id) {
        const double now = Time::Exact(Clock::Real);
        Tap& tap = lastTaps[id];
        // Each tap is measured from the one before: taps at 1.0, 1.2 and 1.6 seconds count 1, 2
        // and 1, since the last gap is over 0.3.
        tap = {now, now - tap.time < kRepeatTapSeconds ? tap.count + 1 : 1};
        return tap.count;
    }
};

RunState<Devices> devices;

const FrameTask kReadInput(Phase::Input, [] { devices->BeginFrame(); });

bool Changed(Key key) {
    return devices->changed.test(static_cast<size_t>(key));
}

}  // namespace

bool Input::IsHeld(Key key) {
    return devices->held.test(static_cast<size_t>(key));
}

bool Input::WasPressed(Key key) {
    // A key changes at most once per frame, so changed and held together can only mean a press.
    return Changed(key) && IsHeld(key);
}

bool Input::WasReleased(Key key) {
    return Changed(key) && !IsHeld(key);
}

std::string_view Input::TypedText() {
    return devices->typed;
}

Vec2 Input::MousePosition() {
    return devices->mousePosition;
}

Vec2 Input::MouseDelta() {
    return devices->mouseDelta;
}

float Input::WheelDelta() {
    return devices->wheelDelta;
}

void Input::SetCursorLocked(bool locked) {
    devices->cursorLocked = locked;
}

bool Input::IsCursorLocked() {
    return devices->cursorLocked;
}

std::span<const Touch> Input::Touches() {
    // The span, like the pointer from FindTouch, looks into the live list, which the next input
    // phase alters; neither should be kept beyond the frame.
    return devices->touches;
}

const Touch* Input::FindTouch(int id) {
    return devices->FindTouch(id);
}

void InputFeed::SetKey(Key key, bool down) {
    devices->queue.push_back(KeyChange{key, down});
}

void InputFeed::Type(std::string text) {
    devices->queue.push_back(Typing{std::move(text)});
}

void InputFeed::MoveMouse(Vec2 position, Vec2 delta) {
    devices->queue.push_back(MouseMove{position, delta});
}

void InputFeed::TurnWheel(float notches) {
    devices->queue.push_back(WheelTurn{notches});
}

void InputFeed::PutFinger(int id, Vec2 position) {
    devices->queue.push_back(FingerPut{id, position});
}

void InputFeed::LiftFinger(int id) {
    devices->queue.push_back(FingerLift{id});
}

void InputFeed::ReleaseAll() {
    devices->queue.push_back(ReleaseEverything{});
}

// Asked when a press is applied, not when it is queued, so the state at that moment decides
// whether the mouse becomes a finger.
bool InputFeed::CapturesCursor() {
    const Ref<const KeyBindings> bindings = KeyBindings::Current();
    return devices->cursorLocked || (bindings && bindings->IsLookingWithMouse());
}

}  // namespace engine
