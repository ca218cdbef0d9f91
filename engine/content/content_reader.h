#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/json_reader.h"
#include "engine/scene/object.h"

namespace engine {

enum class ContentKind { Scene, Template, Asset };

/// Reads one JSON content file; docs/content.md describes them. For the engine's own use.
///
/// It first makes everything in the file, outside any scene, and then fills in the fields, so that references may
/// point forward. Every fault is an InputError, and what was made goes with the reader unless it finished.
class ContentReader {
public:
    ContentReader(std::string file, std::string_view text, ContentKind kind);
    ~ContentReader();

    const std::vector<Ref<Entity>>& Roots() const { return roots_; }

    /// Fills in fields until this share of the file is done.
    void ReadUpTo(float share);
    /// Reads the rest, checks the whole, and hands over the roots.
    std::vector<Ref<Entity>> Finish();

private:
    using Json = nlohmann::json;

    struct Item {
        Entity* Target;
        const Json* Node;
        std::string Place;
    };

    void MakeRoots(ContentKind kind);
    void MakeObject(const Json& node, Object* parent, const std::string& parentPlace);
    void Note(Entity& entity, const Json& node, std::string place);
    Tracked& Resolve(const Json& reference) const;
    void Attempt(const std::function<void()>& work);
    void Discard();

    std::string file_;
    std::unique_ptr<Json> document_;
    JsonReader json_;
    std::vector<Ref<Entity>> roots_;
    std::vector<Item> items_;
    size_t itemsRead_ = 0;
    std::map<int, Entity*> byKey_;
};

}  // namespace engine
