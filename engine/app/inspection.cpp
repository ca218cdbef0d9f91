/*
 * Writes down what the scenes hold, for scripts and for comparing runs. DescribeObjects filters
 * the objects by name and turns each fit into one JSON document, and HashOfPoses folds local
 * positions and rotations into a single number. Both only read the objects, and both walk them in
 * the order of AllObjects().
 */
#include "engine/app/inspection.h"

#include "engine/base/byte_hash.h"
#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "engine/reflect/json_writer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Null for a component that content cannot name.
const TypeInfo* TypeOfComponent(const Component& component) {
    return TypeInfo::Find(typeid(component));
}

// Climbs the base types too, so a base's name finds objects with a derived component. Names must
// be equal to the letter.
bool Matches(const Object& object, std::string_view name) {
    for (const auto& component : object.OwnedComponents()) {
        for (const TypeInfo* type = TypeOfComponent(*component); type; type = type->Base()) {
            if (type->ShortName() == name || type->Name() == name) return true;
        }
    }
    return object.Name() == name;
}

// A reference is written as a label instead of the target's own fields, and as an empty text for a
// target that is no Entity.
void WriteLabel(JsonWriter& writer, Tracked& target) {
    const auto* entity = dynamic_cast<const Entity*>(&target);
    writer.Text(entity ? entity->Label() : "");
}

void WriteObject(JsonWriter& writer, const Object& object) {
    const Vec3 position = object.Position();
    writer.BeginObject();
    writer.Key("path").Text(object.Path());
    writer.Key("position").Write(ShapeOf<Vec3>(), &position);
    writer.Key("components").BeginObject();
    std::vector<const TypeInfo*> written;
    for (const auto& component : object.OwnedComponents()) {
        // A key stands once in a JSON object, so only the first component of a type is shown.
        const TypeInfo* type = TypeOfComponent(*component);
        if (!type || !AddUnique(written, type)) continue;
        writer.Key(type->ShortName()).BeginObject();
        writer.WriteFields(*type, dynamic_cast<const void*>(component.get()));
        writer.EndObject();
    }
    writer.EndObject();
    writer.EndObject();
}

}  // namespace

std::vector<std::string> DescribeObjects(std::string_view name) {
    std::vector<std::string> lines;
    for (const Ref<Object>& object : AllObjects()) {
        if (!Matches(*object, name)) continue;
        lines.push_back(JsonWriter::Document({.WritesTuplesAsLists = true, .WriteReference = WriteLabel},
                                             [&](JsonWriter& writer) { WriteObject(writer, *object); }));
    }
    return lines;
}

std::string HashOfPoses() {
    ByteHash hash;
    for (const Ref<Object>& object : AllObjects()) {
        // Scale does not enter the hash, so runs that differ only there give the same.
        hash.Add(object->LocalPosition());
        hash.Add(object->LocalRotation());
    }
    // Padded to 16 digits: 255 would give 00000000000000ff.
    return fmt::format("{:016x}", hash.Value());
}

}  // namespace engine
