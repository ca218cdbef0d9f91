#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/reflect/type_fwd.h"

namespace engine {

/// What objects, components and assets have in common: the engine owns them, and content can refer to them.
class Entity : public Tracked {
public:
    using OwnedByEngine = void;

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Throws when the class has no ENGINE_TYPE.
    const TypeInfo& Type() const;
    /// Says which one this is, for messages.
    virtual std::string Label() const = 0;

    /// Destroys it at the end of the frame.
    void Destroy();
    /// Runs its last hooks and empties every Ref to it now. Its memory still lasts to the end of the frame.
    virtual void DestroyNow() = 0;

    /// Its number in the content file that holds it, or 0.
    int FileId() const { return fileId_; }
    void SetFileId(int id) { fileId_ = id; }

private:
    int fileId_ = 0;
};

/// Logs and counts the exception that is being handled, with the label of the entity whose code threw it.
void ReportCurrentException(const Tracked* culprit);

/// Calls game code from the engine: an exception is logged, and the frame goes on.
template <class Function>
void Guarded(const Tracked* culprit, Function&& function) {
    try {
        function();
    } catch (...) {
        ReportCurrentException(culprit);
    }
}

}  // namespace engine
