/*
 * Copies described values, and walks the references in them, by following the shapes that describe
 * them, so that no type needs copying code of its own. Copy switches on the form of the shape and
 * calls itself for the parts, while a record behind a pointer goes through CopyPointer, which
 * remembers the copy made for each original. These copies and the redirects last as long as the
 * Copier, so values that share records keep sharing them only when one Copier copies them all.
 * ForEachReference makes a similar walk that writes nothing and hands each target to the caller.
 */
#include "engine/reflect/copy.h"

#include <set>

#include "engine/base/error.h"
#include "engine/base/overloaded.h"

namespace engine {
namespace {

using detail::Value;

template <class T>
void Assign(const void* from, void* to) {
    Value<T>(to) = Value<T>(from);
}

// ListShape::At takes a mutable pointer, hence the cast; callers here only read through the
// result.
const void* ElementOf(const ListShape& list, const void* value, size_t index) {
    return list.At(const_cast<void*>(value), index);
}

class ReferenceWalk {
public:
    explicit ReferenceWalk(const std::function<void(Tracked&)>& visit) : visit_(visit) {}

    // A type marked as a tuple is not entered at all.
    void Fields(const TypeInfo& type, const void* record) {
        if (type.IsTuple()) return;
        for (const FieldInfo& field : type.Fields()) Walk(field.Shape(), field.In(record));
    }

private:
    void Walk(const Shape& shape, const void* value) {
        if (const auto* ref = shape.As<RefShape>()) {
            if (Tracked* target = ref->Get(value)) visit_(*target);
        } else if (const auto* record = shape.As<RecordShape>()) {
            Fields(record->Type(), value);
        } else if (const auto* list = shape.As<ListShape>()) {
            for (size_t index = 0, size = list->Size(value); index < size; ++index) {
                Walk(list->Element(), ElementOf(*list, value, index));
            }
        } else if (const auto* map = shape.As<MapShape>()) {
            map->ForEach(value, [&](const void* key, const void* entry) {
                Walk(map->Key(), key);
                Walk(map->Value(), entry);
            });
        } else if (const auto* optional = shape.As<OptionalShape>()) {
            if (const void* inner = optional->Get(value)) Walk(optional->Value(), inner);
        } else if (const auto* pointer = shape.As<PointerShape>()) {
            const auto [target, type] = pointer->Get(value);
            const TypeInfo* described = target ? TypeInfo::Find(*type) : nullptr;
            // A record is noted before its fields are walked, so records that point at each other
            // end the walk instead of looping. A record that two pointers share is walked once,
            // but two Refs to one target still give two visits.
            if (described && seen_.insert(target.get()).second) Fields(*described, target.get());
        }
    }

    const std::function<void(Tracked&)>& visit_;
    std::set<const void*> seen_;
};

}  // namespace

// Both pointers must lead to live values of the type that the shape describes. Only what is
// described gets written: other members of a record in `to` stay as they were.
void Copier::Copy(const Shape& shape, const void* from, void* to) {
    std::visit(Overloaded{
                   [&](BoolShape) { Assign<bool>(from, to); },
                   [&](FloatShape) { Assign<float>(from, to); },
                   [&](DoubleShape) { Assign<double>(from, to); },
                   [&](TextShape) { Assign<std::string>(from, to); },
                   [&](DateShape) { Assign<DateTime>(from, to); },
                   [&](BitListShape) { Assign<std::vector<bool>>(from, to); },
                   [&](const IntegerShape& integer) { integer.Set(to, integer.Get(from)); },
                   [&](const EnumShape& choice) { choice.Number.Set(to, choice.Number.Get(from)); },
                   [&](const RecordShape& record) { CopyFields(record.Type(), from, to); },
                   [&](const PointerShape& pointer) { CopyPointer(pointer, from, to); },
                   [&](const ListShape& list) {
                       const size_t size = list.Size(from);
                       // The elements must exist before At can give their places.
                       list.Resize(to, size);
                       for (size_t index = 0; index < size; ++index) {
                           Copy(list.Element(), ElementOf(list, from, index), list.At(to, index));
                       }
                   },
                   [&](const MapShape& map) {
                       // Entries that `to` already holds would otherwise remain beside the copied
                       // ones.
                       map.Clear(to);
                       map.ForEach(from, [&](const void* key, const void* value) {
                           Copy(map.Value(), value,
                                map.Insert(to, [&](void* newKey) { Copy(map.Key(), key, newKey); }));
                       });
                   },
                   [&](const OptionalShape& optional) {
                       const void* value = optional.Get(from);
                       if (void* copy = optional.Reset(to, value != nullptr)) Copy(optional.Value(), value, copy);
                   },
                   [&](const RefShape& ref) {
                       Tracked* target = ref.Get(from);
                       // A null target has no redirect, as those are keyed by the addresses of
                       // real objects, so null stays null. After Redirect(a, b) a Ref to a becomes
                       // one to b, and a Ref to c still points at c.
                       const auto redirect = redirects_.find(target);
                       ref.Set(to, redirect == redirects_.end() ? target : redirect->second);
                   },
               },
               shape.Form);
}

void Copier::CopyFields(const TypeInfo& type, const void* from, void* to) {
    for (const FieldInfo& field : type.Fields()) Copy(field.Shape(), field.In(from), field.In(to));
}

// The copy is made of the record's dynamic type, so a pointer to a base does not cut off the
// fields of the derived record.
void Copier::CopyPointer(const PointerShape& shape, const void* from, void* to) {
    const auto [original, dynamicType] = shape.Get(from);
    if (!original) return shape.Set(to, nullptr);

    const TypeInfo& declared = shape.Declared();
    const TypeInfo& type = TypeInfo::Of(*dynamicType);
    // The new entry is empty at first and is filled before the fields are copied. When a field
    // leads back to the same original, the inner call finds the copy here and links to it instead
    // of recursing without end. This reference survives the entries that inner calls add, since
    // std::map does not move its nodes.
    std::shared_ptr<void>& copy = records_[original.get()];
    if (!copy) {
        copy = type.CreateRecord();
        if (!copy) throw Error("{} cannot be copied", type.Name());
        CopyFields(type, original.get(), copy.get());
    }
    // The whole record is what is remembered, while each pointer gets the part that its own
    // declared type names.
    shape.Set(to, {copy, type.PartOf(copy.get(), declared)});
}

void ForEachReference(const TypeInfo& type, const void* record, const std::function<void(Tracked&)>& visit) {
    ReferenceWalk(visit).Fields(type, record);
}

}  // namespace engine
