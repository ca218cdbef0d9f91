/*
 * Writes a scene, a template or an asset as indented JSON in the form that ContentReader takes. A
 * FileWriter first collects the file's objects and components and gives them keys, then walks the
 * tree. A reference becomes a number when its target belongs to the same file, and otherwise a
 * string, "path" or "path#key". Keys are stored in the entities themselves, so writing can change
 * what is loaded.
 */
#include "engine/content/content_writer.h"

#include <set>

#include "engine/base/error.h"
#include "engine/content/catalogue.h"
#include "engine/reflect/json_writer.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

void CollectEntities(Object& object, std::vector<Entity*>& entities) {
    entities.push_back(&object);
    for (const auto& component : object.OwnedComponents()) entities.push_back(component.get());
    for (const auto& child : object.OwnedChildren()) CollectEntities(*child, entities);
}

/// Gives a key to everything in a file that lacks one. The others keep theirs, since other files may use them.
std::set<const Tracked*> AssignKeys(const std::vector<Ref<Object>>& roots) {
    std::vector<Entity*> entities;
    for (const Ref<Object>& root : roots) CollectEntities(*root, entities);

    std::set<int> used{0};
    // Starting with 0 in the set makes keyless entities fail the insertion too. Of two entities
    // with the same key the first keeps it, and the other is reset to get a new one.
    for (Entity* entity : entities) {
        if (!used.insert(entity->FileId()).second) entity->SetFileId(0);
    }
    // New keys count up from the highest in use and leave gaps alone: 5, 0, 5, 2 becomes 5, 6, 7,
    // 2.
    for (int last = *used.rbegin(); Entity * entity : entities) {
        if (entity->FileId() == 0) entity->SetFileId(++last);
    }
    return {entities.begin(), entities.end()};
}

/// How another file names an asset, a template or a part of one. Empty for anything else.
std::string OutsideName(Tracked& target) {
    if (const auto* asset = dynamic_cast<Asset*>(&target)) return asset->ResourcePath();

    const auto* component = dynamic_cast<Component*>(&target);
    Object* object = component ? &component->Host() : dynamic_cast<Object*>(&target);
    const std::string path = object ? Catalogue::PathOf(object->Root()) : "";
    // With no object the path is empty, so the first test also guards the dereference in the
    // second.
    if (path.empty() || &target == &object->Root()) return path;

    const auto& part = static_cast<Entity&>(target);
    // Keys are assigned across the whole template, so that the new one is unique there. The
    // reference can be found again only if that template is saved with its new keys too.
    if (part.FileId() == 0) AssignKeys({object->Root()});
    return fmt::format("{}#{}", path, part.FileId());
}

class FileWriter {
public:
    // The member set is complete before anything is written, so a reference to an object further
    // down is already known to be internal.
    explicit FileWriter(const std::vector<Ref<Object>>& roots) : members_(AssignKeys(roots)) {}

    std::string Document(const std::function<void(JsonWriter&)>& write) {
        const auto writeReference = [this](JsonWriter& json, Tracked& target) { WriteReference(json, target); };
        return JsonWriter::Document({.Indents = true, .WritesTuplesAsLists = true, .WriteReference = writeReference},
                                    write) +
               "\n";
    }

    void WriteObject(JsonWriter& json, const Object& object) {
        json.BeginObject();
        WriteMembers(json, object);
        // Empty lists are left out, since the reader takes an absent one as empty.
        if (!object.OwnedComponents().empty()) {
            json.Key("$components").BeginList();
            for (const auto& component : object.OwnedComponents()) WriteTyped(json, *component);
            json.EndList();
        }
        if (object.ChildCount() > 0) WriteObjects(json.Key("$children"), object.Children());
        json.EndObject();
    }

    void WriteObjects(JsonWriter& json, const std::vector<Ref<Object>>& objects) {
        json.BeginList();
        for (const Ref<Object>& object : objects) WriteObject(json, *object);
        json.EndList();
    }

    void WriteTyped(JsonWriter& json, const Entity& entity) {
        json.BeginObject();
        json.Key("$type").Text(entity.Type().Name());
        WriteMembers(json, entity);
        json.EndObject();
    }

private:
    void WriteMembers(JsonWriter& json, const Entity& entity) {
        // Kept for WriteReference, which runs inside WriteFields and names this entity when a
        // reference cannot be written.
        current_ = &entity;
        if (members_.contains(&entity)) json.Key("$key").Integer(entity.FileId());
        json.WriteFields(entity.Type(), dynamic_cast<const void*>(&entity));
    }

    void WriteReference(JsonWriter& json, Tracked& target) const {
        const auto* entity = dynamic_cast<Entity*>(&target);
        // Members were collected as entities, so the pointer cannot be null in this branch. Below
        // it can be, hence the "something" in the message.
        if (members_.contains(&target)) return json.Integer(entity->FileId());
        const std::string name = OutsideName(target);
        if (name.empty()) {
            throw Error("{} refers to {}, which is neither in the same file nor published", current_->Label(),
                        entity ? entity->Label() : "something");
        }
        json.Text(name);
    }

    std::set<const Tracked*> members_;
    const Entity* current_ = nullptr;
};

}  // namespace

std::string WriteScene(const Scene& scene) {
    FileWriter file(scene.Roots());
    return file.Document([&](JsonWriter& json) { file.WriteObjects(json, scene.Roots()); });
}

std::string WriteTemplate(Object& root) {
    FileWriter file({root});
    return file.Document([&](JsonWriter& json) { file.WriteObject(json, root); });
}

std::string WriteAsset(Asset& asset) {
    // No roots means no members: the asset gets no "$key", and its references are all written by
    // outside name.
    FileWriter file(std::vector<Ref<Object>>{});
    return file.Document([&](JsonWriter& json) { file.WriteTyped(json, asset); });
}

}  // namespace engine
