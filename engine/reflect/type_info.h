#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/argument.h"
#include "engine/reflect/shape.h"

namespace engine {

/// The numbers that content may give a field, its vectors' and lists' elements included.
struct NumberRange {
    double Min, Max;

    bool Holds(double number) const { return number >= Min && number <= Max; }
};

struct FieldInfo {
    std::string_view Name;
    ptrdiff_t Offset;
    ShapeGetter Shape;
    /// Content's own range applies when the field declares none.
    std::optional<NumberRange> Range;

    void* In(void* record) const { return static_cast<char*>(record) + Offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + Offset; }
};

struct MethodInfo {
    std::string_view Name;
    MethodKey Key;
    /// Whether it can be called with this argument. One without a parameter accepts any.
    bool (*Accepts)(const Argument&);
    /// `self` is of the described type, and the argument is accepted.
    std::function<void(Tracked& self, const Argument&)> Call;
};

/// What is known about a described class at run time. Its fields and methods include those of its base.
class TypeInfo {
public:
    /// These search the types that are registered or were used so far.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Throws when the type is not registered.
    static const TypeInfo& Of(const std::type_info& type);
    /// By name.
    static std::vector<const TypeInfo*> All();

    /// The dotted full name that stands in "$type".
    const std::string& Name() const { return name_; }
    std::string_view ShortName() const;
    const TypeInfo* Base() const { return base_; }
    bool IsA(const TypeInfo& other) const;

    std::span<const FieldInfo> Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const MethodInfo* FindMethod(MethodKey key) const;

    /// Whether content writes it as a bare list of its fields, as it does a vector or a colour.
    bool IsTuple() const { return isTuple_; }
    /// The extension of a FileAsset's files; otherwise empty.
    std::string_view FileExtension() const { return fileExtension_; }

    /// These give null for a type that is abstract or not of that kind.
    std::unique_ptr<Tracked> CreateTracked() const;
    std::shared_ptr<void> CreateRecord() const;

    /// The address of a base's part within a record of this type. The type must be derived from it.
    void* PartOf(void* record, const TypeInfo& base) const;
    /// Runs the type's checks on a record that content has filled. They throw Error.
    void Check(const void* record) const;
    bool HasChecks() const { return !checks_.empty() || (base_ && base_->HasChecks()); }

    /// Makes and registers a type's entry; only TypeOf calls it.
    static const TypeInfo& Define(const std::type_info& type, void (*describe)(TypeInfo&));
    /// Notes a type to be described before the first search; only ENGINE_TYPE calls it.
    static bool Announce(TypeGetter type);

private:
    template <class T>
    friend class Description;

    void Inherit(const TypeInfo& base, ptrdiff_t offset);
    void AddField(const FieldInfo& field);
    void AddMethod(MethodInfo method);

    std::string name_;
    const TypeInfo* base_ = nullptr;
    ptrdiff_t baseOffset_ = 0;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<std::function<void(const void*)>> checks_;
    bool isTuple_ = false;
    std::string_view fileExtension_;
    Tracked* (*createTracked_)() = nullptr;
    std::shared_ptr<void> (*createRecord_)() = nullptr;
};

}  // namespace engine
