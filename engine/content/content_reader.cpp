/*
 * Turns the JSON text of a scene, template or asset into live entities in two passes. The
 * constructor parses the text and makes the entities, noting each in items_ with its JSON node and
 * place, and in byKey_ when it has a key. ReadUpTo then fills in fields in the same order, and
 * Finish reads what is left, runs the checks and gives the roots away. The steps that can fail run
 * through Attempt, which discards the roots on a failure. items_ points into document_, so the
 * document must not change once it is parsed.
 */
#include "engine/content/content_reader.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/content/catalogue.h"
#include "engine/reflect/content_numbers.h"
#include "engine/reflect/description.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Keys are read as int, so this bound must stay within an int's range.
constexpr int kHighestKey = 1'000'000'000;
/// A field that needs more declares a range of its own.
constexpr NumberRange kSaneNumbers{-kLargestContentNumber, kLargestContentNumber};

/// A member that holds a list; an absent one is empty.
const Json& ListIn(const Json& node, std::string_view name) {
    // Static, because callers keep the returned reference after this function ends.
    static const Json kEmpty = Json::array();
    const auto found = node.find(name);
    if (found == node.end()) return kEmpty;
    if (!found->is_array()) throw Error("\"{}\" is no list", name);
    return *found;
}

// Only names that start with '$' are checked here; ordinary field names are left to the
// JsonReader, which is set to refuse unknown ones.
void CheckMarks(const Json& node, std::initializer_list<std::string_view> allowed) {
    if (!node.is_object()) throw Error("expected a record, found {}", node.type_name());
    for (const auto& member : node.get_ref<const Json::object_t&>()) {
        const std::string& name = member.first;
        if (name.starts_with('$') && std::ranges::find(allowed, name) == allowed.end()) {
            throw Error("unknown field \"{}\"", name);
        }
    }
}

/// Makes the component or asset that a node's "$type" names.
template <class Base>
std::unique_ptr<Base> MakeTyped(const Json& node) {
    CheckMarks(node, {"$type", "$key"});
    const auto mark = node.find("$type");
    if (mark == node.end() || !mark->is_string()) throw Error("\"$type\" is missing");
    const TypeInfo* type = TypeInfo::Find(mark->get_ref<const std::string&>());
    if (!type) throw Error("unknown type {}", Excerpt(*mark));

    const bool fits = type->IsA(TypeOf<Base>()) && type->FileExtension().empty();
    std::unique_ptr<Tracked> made = fits ? type->CreateTracked() : nullptr;
    if (!made) throw Error("{} cannot stand here", type->Name());
    // The downcast holds because IsA was checked before the object was made. A type that does not
    // fit, or cannot be created, has thrown by now.
    return std::unique_ptr<Base>(static_cast<Base*>(made.release()));
}

Entity* FindByKey(Object& object, int64_t key) {
    if (object.FileId() == key) return &object;
    for (const auto& component : object.OwnedComponents()) {
        if (component->FileId() == key) return component.get();
    }
    for (const auto& child : object.OwnedChildren()) {
        if (Entity* found = FindByKey(*child, key)) return found;
    }
    return nullptr;
}

/// Finds what "path" or "path#key" names.
Entity* FindOutside(std::string_view name) {
    const size_t hash = name.find('#');
    const Ref<Entity> resource = Catalogue::Load(name.substr(0, hash));
    if (hash == name.npos) return resource.Get();
    const auto root = resource.As<Object>();
    const auto key = ParseInteger(name.substr(hash + 1));
    // An empty optional compares less than 0, so a key that is no number fails this test as well.
    // The key stays 64 bits wide, so a huge one cannot wrap round to match a real one.
    return root && key > 0 ? FindByKey(*root, *key) : nullptr;
}

}  // namespace

ContentReader::ContentReader(std::string file, std::string_view text, ContentKind kind)
    : file_(std::move(file)),
      document_(std::make_unique<Json>()),
      json_(*document_, {.RefusesUnknownFields = true,
                         .Numbers = kSaneNumbers,
                         .ReadReference = [this](const Json& reference) -> Tracked& { return Resolve(reference); }}) {
    // When a constructor throws, the destructor does not run, so Attempt itself has to discard
    // what was made.
    Attempt([&] {
        *document_ = ParseJson(text);
        MakeRoots(kind);
    });
}

ContentReader::~ContentReader() {
    Discard();
}

void ContentReader::ReadUpTo(float share) {
    Attempt([&] {
        // With 10 items, a share of 0.25 reads while the count is below 2.5, which makes 3 items.
        // A share already reached reads nothing, and 1 reads them all.
        for (; static_cast<double>(itemsRead_) < share * static_cast<double>(items_.size()); ++itemsRead_) {
            const auto& [target, node, place] = items_[itemsRead_];
            json_.SetPlace(place);
            // The cast to void* gives the address of the complete object, whose type is the one
            // that Type() reports.
            json_.ReadFields(*node, target->Type(), dynamic_cast<void*>(target));
        }
    });
}

std::vector<Ref<Entity>> ContentReader::Finish() {
    ReadUpTo(1);
    Attempt([&] { json_.RunChecks(); });
    // Emptying roots_ passes ownership to the caller; otherwise the destructor would destroy the
    // finished entities.
    return std::exchange(roots_, {});
}

void ContentReader::MakeRoots(ContentKind kind) {
    const Json& document = *document_;
    if (kind == ContentKind::Asset) {
        Asset& asset = AssetStore::Add(MakeTyped<Asset>(document));
        roots_.emplace_back(asset);
        Note(asset, document, "");
    } else if (kind == ContentKind::Template) {
        MakeObject(document, nullptr, "");
    } else {
        if (!document.is_array()) throw Error("expected a list of objects, found {}", document.type_name());
        for (const Json& root : document) MakeObject(root, nullptr, "");
    }
}

void ContentReader::MakeObject(const Json& node, Object* parent, const std::string& parentPlace) {
    const auto name = node.find("Name");
    const std::string place =
        parentPlace + "/" + (name != node.end() && name->is_string() ? name->get<std::string>() : "?");
    // Set before the first check, so that a fault in this node is reported at its own place, such
    // as "/City/Traffic".
    json_.SetPlace(place);
    CheckMarks(node, {"$key", "$components", "$children"});

    Object& object = Lifecycle::NewObject(Lifecycle::TemplateScene(), parent);
    // A root is held before anything else here can fail, so that Discard reaches it.
    if (!parent) roots_.emplace_back(object);
    Note(object, node, place);

    const Json& children = ListIn(node, "$children");
    for (const Json& entry : ListIn(node, "$components")) {
        Component& component = object.Add(MakeTyped<Component>(entry));
        Note(component, entry, fmt::format("{}:{}", place, component.Type().ShortName()));
    }
    for (const Json& child : children) MakeObject(child, &object, place);
}

void ContentReader::Note(Entity& entity, const Json& node, std::string place) {
    items_.push_back({&entity, &node, std::move(place)});
    const auto key = node.find("$key");
    if (key == node.end()) return;
    // Zero is refused because a FileId of 0 stands for an entity without a key.
    if (!key->is_number_unsigned() || *key < 1 || *key > kHighestKey) throw Error("{} is no key", Excerpt(*key));
    entity.SetFileId(key->get<int>());
    if (!byKey_.emplace(entity.FileId(), &entity).second) throw Error("the key {} is used twice", entity.FileId());
}

// A string names something in another file and a number a key in this one. byKey_ is complete
// before the first field is read, so a key may belong to an entity further down. The bound is
// tested before the conversion to int, which could otherwise overflow.
Tracked& ContentReader::Resolve(const Json& reference) const {
    Entity* target = nullptr;
    if (reference.is_string()) {
        target = FindOutside(reference.get_ref<const std::string&>());
    } else if (reference.is_number_unsigned() && reference <= kHighestKey) {
        if (const auto found = byKey_.find(reference.get<int>()); found != byKey_.end()) target = found->second;
    }
    if (!target) throw Error("the reference {} leads nowhere", Excerpt(reference));
    return *target;
}

void ContentReader::Attempt(const std::function<void()>& work) {
    try {
        // An InputError goes on unchanged, which keeps the message of a referenced file that
        // failed to load. Other exceptions are turned into one that names this file and the
        // current place.
        work();
    } catch (const InputError&) {
        Discard();
        throw;
    } catch (const std::exception& failure) {
        Discard();
        ThrowBadContent(file_, json_.Place(), failure.what());
    }
}

void ContentReader::Discard() {
    // The exchange empties roots_ first, so a second call, such as the destructor's after a
    // failure, finds nothing to do.
    for (const Ref<Entity>& root : std::exchange(roots_, {})) {
        if (root) root->DestroyNow();
    }
}

}  // namespace engine
