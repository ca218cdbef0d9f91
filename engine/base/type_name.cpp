/*
 * Turns a type's run-time name into a dotted one by demangling it and replacing the scope marks.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/text.h"

namespace engine {

std::string QualifiedName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Replace(Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortName(const std::type_info& type) {
    const std::string name = QualifiedName(type);
    // Only dots before any '<' count: "a.Box<b.C>" gives "Box<b.C>". Without a dot, npos + 1 wraps
    // to 0 and keeps the whole name.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace engine
