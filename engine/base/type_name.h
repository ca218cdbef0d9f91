#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A C++ type's name with dots between its scopes, such as "game.PoolManager".
std::string QualifiedName(const std::type_info& type);

/// A C++ type's name without its scopes, such as "PoolManager".
std::string ShortName(const std::type_info& type);

}  // namespace engine
