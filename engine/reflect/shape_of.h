/*
 * Builds the Shape of a C++ type as a constant set of functions that work on bare addresses.
 * ShapeOf passes a typed null pointer to FormOf, and overload resolution on that pointer picks the
 * form; the pointer is never followed. Forms of containers keep the address of their element's
 * ShapeOf instead of calling it, so a type that contains itself does not recurse.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/shape.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

// Declared ahead because the forms below take its address for their elements.
template <class T>
const Shape& ShapeOf();

namespace detail {

// The cast is unchecked: the address must be that of a live T, so a shape may only be used on
// values of its own type.
template <class T>
T& Value(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
const T& Value(const void* address) {
    return *static_cast<const T*>(address);
}

// Number supplies the limits and differs from T only for enums. Set casts without a check, so
// callers compare with Min and Max first: a uint8_t has 0 and 255, and 300 would be stored as 44.
template <class T, class Number = T>
constexpr IntegerShape IntegerForm() {
    static_assert(std::is_signed_v<Number> || sizeof(Number) < sizeof(int64_t), "use a signed 64-bit integer");
    return {std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max(),
            [](const void* at) { return static_cast<int64_t>(Value<T>(at)); },
            [](void* at, int64_t number) { Value<T>(at) = static_cast<T>(number); }};
}

template <class List>
constexpr ListShape ListForm() {
    return {ShapeOf<typename List::value_type>, [](const void* at) { return Value<List>(at).size(); },
            [](void* at, size_t size) {
                // Only a vector has clear(). It is replaced by a new one, so no old element
                // survives even at the same size. An array stays as it is, and one of 3 elements
                // answers false when asked for 2.
                if constexpr (requires(List list) { list.clear(); }) Value<List>(at) = List(size);
                return Value<List>(at).size() == size;
            },
            [](void* at, size_t index) -> void* { return &Value<List>(at)[index]; }};
}

// Serves shared and weak pointers alike. Set casts from void without adjusting the address, so the
// part must already point at the T within the record, as TypeInfo::PartOf computes it. A weak
// pointer does not keep the record alive; the caller has to.
template <class Pointer, class T = typename Pointer::element_type>
constexpr PointerShape PointerForm() {
    return {TypeOf<T>,
            [](const void* at) -> PointerShape::Target {
                // An expired weak pointer locks to null and so reads as an empty one.
                const std::shared_ptr<T> target = std::weak_ptr<T>(Value<Pointer>(at)).lock();
                T* const part = target.get();
                if (!part) return {};
                // The cast to void* finds the start of the most derived object, which may differ
                // from the address of its T part. The result still shares ownership with the
                // target.
                if constexpr (std::is_polymorphic_v<T>) return {{target, dynamic_cast<void*>(part)}, &typeid(*part)};
                return {target, &typeid(T)};
            },
            [](void* at, std::shared_ptr<void> part) { Value<Pointer>(at) = std::static_pointer_cast<T>(part); }};
}

// Overloads on a null pointer of the type; the most special one wins.

template <class T>
constexpr auto FormOf(T*) {
    if constexpr (std::is_enum_v<T>) {
        return EnumShape{EnumOf<T>, IntegerForm<T, std::underlying_type_t<T>>()};
    } else if constexpr (std::is_integral_v<T>) {
        // A bool never gets here, as its own overload below is preferred to this template.
        return IntegerForm<T>();
    } else {
        return RecordShape{TypeOf<T>};
    }
}

// clang-format off
constexpr BoolShape FormOf(bool*) { return {}; }
constexpr FloatShape FormOf(float*) { return {}; }
constexpr DoubleShape FormOf(double*) { return {}; }
constexpr TextShape FormOf(std::string*) { return {}; }
constexpr DateShape FormOf(DateTime*) { return {}; }
// Preferred to the vector template, whose At could not take the address of a packed bit.
constexpr BitListShape FormOf(std::vector<bool>*) { return {}; }
template <class T> constexpr ListShape FormOf(std::vector<T>*) { return ListForm<std::vector<T>>(); }
template <class T, size_t N> constexpr ListShape FormOf(std::array<T, N>*) { return ListForm<std::array<T, N>>(); }
template <class T> constexpr PointerShape FormOf(std::shared_ptr<T>*) { return PointerForm<std::shared_ptr<T>>(); }
template <class T> constexpr PointerShape FormOf(std::weak_ptr<T>*) { return PointerForm<std::weak_ptr<T>>(); }
// clang-format on

template <class K, class V, class Less>
constexpr MapShape FormOf(std::map<K, V, Less>*) {
    using Map = std::map<K, V, Less>;
    return {ShapeOf<K>, ShapeOf<V>, [](void* at) { Value<Map>(at).clear(); },
            [](const void* at, const MapShape::Visitor& visit) {
                for (const auto& [key, value] : Value<Map>(at)) visit(&key, &value);
            },
            [](void* at, const MapShape::Filler& fillKey) -> void* {
                // The key is filled before insertion because a key inside a map is const. A
                // repeated key yields the existing value, so the map does not grow.
                K key{};
                fillKey(&key);
                return &Value<Map>(at)[key];
            }};
}

template <class T>
constexpr OptionalShape FormOf(std::optional<T>*) {
    using Optional = std::optional<T>;
    return {ShapeOf<T>,
            [](const void* at) -> const void* { return Value<Optional>(at) ? &*Value<Optional>(at) : nullptr; },
            [](void* at, bool filled) -> void* {
                // Emptied in either case: without `filled` it stays empty and the result is null,
                // otherwise the caller gets a new default value to fill.
                Value<Optional>(at).reset();
                return filled ? &Value<Optional>(at).emplace() : nullptr;
            }};
}

template <class T>
constexpr RefShape FormOf(Ref<T>*) {
    return {&typeid(T), [](const void* at) { return dynamic_cast<Tracked*>(Value<Ref<T>>(at).Get()); },
            [](void* at, Tracked* target) {
                T* const typed = dynamic_cast<T*>(target);
                // A target of the wrong type clears the reference and gives false; a null target
                // clears it and gives true.
                Value<Ref<T>>(at) = typed;
                return typed || !target;
            }};
}

}  // namespace detail

template <class T>
const Shape& ShapeOf() {
    // Built at compile time, so it can be used while other statics are still being initialised.
    static constexpr Shape shape{detail::FormOf(static_cast<T*>(nullptr))};
    return shape;
}

}  // namespace engine
