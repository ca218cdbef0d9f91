#pragma once

namespace engine {

class TypeInfo;

/// What a type's `Describe` fills in. Only the source that defines `Describe` needs description.h.
template <class T>
class Description;

}  // namespace engine
