#pragma once

#include <functional>

namespace game {

/// A pooled component that can show what its present use holds, so that a reused instance can be compared whole with
/// a new one, with the state that no description lists.
class IUseState {
public:
    /// Tells whether another component's present use holds just what this one's held when it was noted.
    using Note = std::function<bool(const IUseState& other)>;

    virtual Note NoteUse() const = 0;

protected:
    ~IUseState() = default;

    /// The note of a use that the member `use` holds whole, compared by its `==`.
    template <class Holder, class Use>
    static Note NoteOf(const Holder& self, Use Holder::*use) {
        return [copy = self.*use, use](const IUseState& other) {
            const auto* same = dynamic_cast<const Holder*>(&other);
            return same && same->*use == copy;
        };
    }

    /// The note of a use that the base `Use` of the holder holds whole, compared by its `==`.
    template <class Use, class Holder>
    static Note NoteOfBase(const Holder& self) {
        return [copy = static_cast<const Use&>(self)](const IUseState& other) {
            const auto* same = dynamic_cast<const Holder*>(&other);
            return same && static_cast<const Use&>(*same) == copy;
        };
    }

    /// Both notes hold, as for a class that adds a use of its own to its base's.
    static Note Both(Note first, Note second) {
        return [first = std::move(first), second = std::move(second)](const IUseState& other) {
            return first(other) && second(other);
        };
    }
};

}  // namespace game
