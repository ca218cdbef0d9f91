// What a run tells about its scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON line with path, position and described fields for each active object that has that name, or a component
/// of a type with that name.
std::vector<std::string> DescribeObjects(std::string_view name);

/// A hash of every object's pose. Two runs that went alike give the same.
std::string HashOfPoses();

}  // namespace engine
