#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/base/ref.h"

// A Shape tells the code that copies, reads and writes values how to reach into a C++ type that it knows only by
// address. shape_of.h makes one for each type that a described field can have.

namespace engine {

class EnumInfo;
class TypeInfo;
struct Shape;

// Shapes name each other through functions, so that a type can contain itself.
using ShapeGetter = const Shape& (*)();
using TypeGetter = const TypeInfo& (*)();

struct BoolShape {};
struct FloatShape {};
struct DoubleShape {};
struct TextShape {};
struct DateShape {};

struct IntegerShape {
    int64_t Min, Max;
    int64_t (*Get)(const void*);
    void (*Set)(void*, int64_t);
};

struct EnumShape {
    const EnumInfo& (*Info)();
    IntegerShape Number;
};

/// A vector or an array.
struct ListShape {
    ShapeGetter Element;
    size_t (*Size)(const void*);
    bool (*Resize)(void*, size_t);  ///< false when the size is fixed at another
    void* (*At)(void*, size_t);
};

/// A vector of bool, whose elements have no address.
struct BitListShape {};

struct MapShape {
    using Visitor = std::function<void(const void* key, const void* value)>;
    using Filler = std::function<void(void*)>;

    ShapeGetter Key, Value;
    void (*Clear)(void*);
    void (*ForEach)(const void*, const Visitor&);
    /// Adds an entry whose key `fillKey` sets, and returns its value.
    void* (*Insert)(void*, const Filler& fillKey);
};

struct OptionalShape {
    ShapeGetter Value;
    const void* (*Get)(const void*);
    void* (*Reset)(void*, bool filled);
};

/// A described struct held by value.
struct RecordShape {
    TypeGetter Type;
};

/// A shared or weak pointer to a described record, perhaps of a derived type.
struct PointerShape {
    struct Target {
        std::shared_ptr<void> Record;  ///< the address of the whole record
        const std::type_info* Type = nullptr;
    };

    TypeGetter Declared;
    Target (*Get)(const void*);
    void (*Set)(void*, std::shared_ptr<void> declaredPart);
};

/// A Ref to an object, component or asset.
struct RefShape {
    const std::type_info* Declared;
    Tracked* (*Get)(const void*);
    bool (*Set)(void*, Tracked*);  ///< false when the target is not of the declared type
};

struct Shape {
    std::variant<BoolShape, IntegerShape, FloatShape, DoubleShape, TextShape, DateShape, EnumShape, ListShape,
                 BitListShape, MapShape, OptionalShape, RecordShape, PointerShape, RefShape>
        Form;

    template <class Wanted>
    const Wanted* As() const {
        return std::get_if<Wanted>(&Form);
    }
};

}  // namespace engine
