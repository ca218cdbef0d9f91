/*
 * Copies templates into the scene and reads resource files from a folder fixed at build time.
 */
#include "sample/prelude.h"

#include "engine/base/files.h"

namespace sample {

Object& Place(const Object& original, Object& parent, Vec3 localPosition, float yawDegrees) {
    Object& copy = original.Clone(parent);
    copy.SetName(original.Name());
    copy.SetLocalPose(localPosition, Quat::Euler(0, yawDegrees, 0));
    return copy;
}

std::string HandWritten(const std::string& name) {
    const std::string path = UPTOWN_SAMPLE_RESOURCES "/" + name;
    // An empty file passes: the test is for a result, not for content.
    if (auto bytes = ReadFile(path)) return *bytes;
    throw Error("cannot read {}", path);
}

}  // namespace sample
