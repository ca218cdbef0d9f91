/*
 * Keeps the registry of described types and answers searches for types, fields and methods.
 * Announce only queues a getter; the first search runs the queued getters, and Define then fills
 * an entry and puts it in both maps. Entries are never removed, so pointers to them stay valid as
 * long as the registry. Fields are copied down from a base, while methods are looked up along the
 * chain of bases.
 */
#include "engine/reflect/type_info.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/reflect/description.h"

namespace engine {
namespace {

// ByType owns the entries and ByName only points at them. The ordered map gives All its order, and
// std::less<> lets it be searched with a string_view.
struct Registry {
    std::vector<TypeGetter> Announced;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> ByType;
    std::map<std::string, const TypeInfo*, std::less<>> ByName;
};

// A local static is created on first use, so Announce works from static initialisers in whatever
// order they run.
Registry& Types() {
    static Registry registry;
    return registry;
}

// Describing waits for the first search, when every static of the program is initialised.
Registry& DescribedTypes() {
    Registry& registry = Types();
    // The list is emptied before the loop, so a search made from within a description does not
    // start the same round again.
    for (const TypeGetter describe : std::exchange(registry.Announced, {})) describe();
    return registry;
}

/// The last match, so that a derived type's entry hides its base's.
template <class T, class Key>
const T* FindLast(const std::vector<T>& list, const Key& key, Key T::*member) {
    const auto found = std::ranges::find(list.rbegin(), list.rend(), key, member);
    return found == list.rend() ? nullptr : &*found;
}

}  // namespace

bool TypeInfo::Announce(TypeGetter type) {
    Types().Announced.push_back(type);
    return true;
}

// Must run once for each type, since ByType keeps only one entry for it and that entry is what the
// returned reference points at.
const TypeInfo& TypeInfo::Define(const std::type_info& type, void (*describe)(TypeInfo&)) {
    auto owned = std::make_unique<TypeInfo>();
    TypeInfo& info = *owned;
    // Set before describing, because AddField puts the name in its error.
    info.name_ = QualifiedName(type);
    describe(info);
    // Entered only after `describe` returns, so one that throws leaves nothing behind. A name
    // already taken keeps its first type.
    Types().ByName.emplace(info.name_, &info);
    Types().ByType.emplace(type, std::move(owned));
    return info;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto& types = DescribedTypes().ByName;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto& types = DescribedTypes().ByType;
    const auto found = types.find(type);
    return found == types.end() ? nullptr : found->second.get();
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    if (const TypeInfo* info = Find(type)) return *info;
    throw Error("{} has no ENGINE_TYPE", QualifiedName(type));
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& entry : DescribedTypes().ByName) all.push_back(entry.second);
    return all;
}

// The search for the last dot starts at any '<', so dots in template arguments do not count:
// "a.B<c.D>" gives "B<c.D>". Without a dot, npos + 1 is 0 and the whole name remains.
std::string_view TypeInfo::ShortName() const {
    return std::string_view(name_).substr(name_.rfind('.', name_.find('<')) + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base_ && base_->IsA(other));
}

// Needs no walk through the bases, as Inherit has copied their fields into this list.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindLast(fields_, name, &FieldInfo::Name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    const MethodInfo* own = FindLast(methods_, name, &MethodInfo::Name);
    return own || !base_ ? own : base_->FindMethod(name);
}

const MethodInfo* TypeInfo::FindMethod(MethodKey key) const {
    const MethodInfo* own = FindLast(methods_, key, &MethodInfo::Key);
    return own || !base_ ? own : base_->FindMethod(key);
}

std::unique_ptr<Tracked> TypeInfo::CreateTracked() const {
    return std::unique_ptr<Tracked>(createTracked_ ? createTracked_() : nullptr);
}

std::shared_ptr<void> TypeInfo::CreateRecord() const {
    return createRecord_ ? createRecord_() : nullptr;
}

// Adds up the offsets on the way to the base: 8 for the nearest and 16 within that one move the
// address by 24.
void* TypeInfo::PartOf(void* record, const TypeInfo& base) const {
    if (this == &base) return record;
    if (!base_) throw Error("a description lacks Extends<{}>", base.Name());
    return base_->PartOf(static_cast<char*>(record) + baseOffset_, base);
}

// Base checks run first, each on the address of its own part, so a derived check can rely on them.
// The first that throws ends the run.
void TypeInfo::Check(const void* record) const {
    if (base_) base_->Check(static_cast<const char*>(record) + baseOffset_);
    for (const auto& check : checks_) check(record);
}

// Copies the base's fields as they are now, so the base must be fully described before. They go in
// front of the type's own, which keeps base fields first and lets FindLast prefer the derived
// ones.
void TypeInfo::Inherit(const TypeInfo& base, ptrdiff_t offset) {
    // A component or asset starts with the fields of its root class, which the nearer base has too.
    if (base_) fields_.erase(fields_.begin(), fields_.begin() + std::ssize(base_->fields_));
    base_ = &base;
    baseOffset_ = offset;
    fields_.insert(fields_.begin(), base.fields_.begin(), base.fields_.end());
    // Offsets count from the start of the whole record: a field at 4 in a base that lies at 16
    // ends up at 20.
    for (size_t index = 0; index < base.fields_.size(); ++index) fields_[index].Offset += offset;
}

void TypeInfo::AddField(const FieldInfo& field) {
    if (FindField(field.Name)) throw Error("{} describes the field {} twice", name_, field.Name);
    fields_.push_back(field);
}

void TypeInfo::AddMethod(MethodInfo method) {
    methods_.push_back(std::move(method));
}

void Argument::Describe(Description<Argument>& type) {
    type.Field("Flag", &Argument::Flag)
        .Field("Number", &Argument::Number)
        .Field("Text", &Argument::Text)
        .Field("Target", &Argument::Target);
}

}  // namespace engine
