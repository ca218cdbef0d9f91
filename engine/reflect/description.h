#pragma once

#include <bit>
#include <cmath>
#include <type_traits>

#include "engine/math/scalar.h"
#include "engine/reflect/shape_of.h"
#include "engine/reflect/type_info.h"

/// Lets content and saved text name a type. It stands once, at namespace scope, in the type's source file.
#define ENGINE_TYPE(...)                                                          \
    [[maybe_unused]] static const bool ENGINE_JOIN(kTypeAnnounced, __COUNTER__) = \
        ::engine::TypeInfo::Announce(::engine::TypeOf<__VA_ARGS__>)
#define ENGINE_JOIN(left, right) ENGINE_JOIN_EXPANDED(left, right)
#define ENGINE_JOIN_EXPANDED(left, right) left##right

namespace engine {

namespace detail {

/// The argument as a parameter of type T, or nothing when it does not fit. A reference comes as a pointer.
template <class T>
auto ConvertArgument(const Argument& argument) {
    using Result = std::optional<T>;
    if constexpr (std::is_same_v<T, bool>) {
        return argument.Flag;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return argument.Text ? Result(*argument.Text) : std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        return argument.Number ? Result(static_cast<T>(*argument.Number)) : std::nullopt;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        const bool fits = argument.Number && std::abs(*argument.Number) <= std::numeric_limits<int>::max();
        return fits ? Result(static_cast<T>(ToInt(*argument.Number))) : std::nullopt;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<T*>(argument.Target.Get());
    } else {
        const T target = dynamic_cast<decltype(std::declval<T>().Get())>(argument.Target.Get());
        return target ? Result(target) : std::nullopt;
    }
}

template <class Described>
Described* DescribedBy(void (*)(Description<Described>&));

}  // namespace detail

/// Lists, once, the fields that content sets and the methods that content may call. Loading, saving, cloning and
/// the save format all read this list.
///
/// A field is a bool, number, string, enum, DateTime or Ref; a described struct; a shared_ptr or weak_ptr to one
/// (which may be polymorphic and shared); or a vector, array, map or optional of any of these.
template <class T>
class Description {
public:
    /// Takes over a base's fields and methods. It comes first. Component and Asset need no such call, nor does a
    /// class without a `Describe` of its own.
    template <class Base>
    Description& Extends() {
        static_assert(std::is_base_of_v<Base, T>);
        alignas(T) static char storage[sizeof(T)];
        const auto* part = static_cast<Base*>(reinterpret_cast<T*>(storage));
        info_.Inherit(TypeOf<Base>(), reinterpret_cast<const char*>(part) - storage);
        return *this;
    }

    /// Replaces the name in "$type", which is otherwise the C++ name with dots.
    Description& Named(std::string_view name) {
        info_.name_ = name;
        return *this;
    }

    template <class Value, class Holder>
    Description& Field(std::string_view name, Value Holder::*member) {
        // In the ABI of all our targets a pointer to a data member is its offset.
        info_.AddField({name, std::bit_cast<ptrdiff_t>(static_cast<Value T::*>(member)), ShapeOf<Value>});
        return *this;
    }

    /// Limits the numbers that content gives the field just named, in place of the range that content has by default.
    Description& Range(double min, double max) {
        info_.fields_.back().Range = NumberRange{min, max};
        return *this;
    }

    template <class Result, class Holder>
    Description& Method(std::string_view name, Result (Holder::*method)()) {
        info_.AddMethod({name, method, [](const Argument&) { return true; },
                         [method](Tracked& self, const Argument&) { (static_cast<T&>(self).*method)(); }});
        return *this;
    }

    /// The parameter is a bool, number, enum or string, or a Ref or reference to an object, component or asset.
    template <class Result, class Holder, class Parameter>
    Description& Method(std::string_view name, Result (Holder::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        info_.AddMethod({name, method,
                         [](const Argument& argument) { return !!detail::ConvertArgument<Value>(argument); },
                         [method](Tracked& self, const Argument& argument) {
                             (static_cast<T&>(self).*method)(*detail::ConvertArgument<Value>(argument));
                         }});
        return *this;
    }

    /// Adds a test that content must pass once it is loaded. It throws Error, which becomes a load error.
    Description& Check(void (T::*check)() const) {
        info_.checks_.push_back([check](const void* record) { (static_cast<const T*>(record)->*check)(); });
        return *this;
    }

    Description& Tuple() {
        info_.isTuple_ = true;
        return *this;
    }

    /// For a FileAsset: the extension of its files, such as ".png".
    Description& FileFormat(std::string_view extension) {
        info_.fileExtension_ = extension;
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    explicit Description(TypeInfo& info) : info_(info) {}

    static void Fill(TypeInfo& info) {
        Description type(info);
        if constexpr (requires { typename T::DescribedRoot; }) {
            if constexpr (!std::is_same_v<T, typename T::DescribedRoot>) type.Extends<typename T::DescribedRoot>();
        }
        if constexpr (requires { T::Describe(type); }) {
            T::Describe(type);
        } else if constexpr (requires { detail::DescribedBy(&T::Describe); }) {
            type.Extends<std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>>();
        } else {
            Describe(type);  // a free function in namespace engine, for types that cannot know about descriptions
        }

        if constexpr (std::is_default_constructible_v<T>) {
            if constexpr (std::is_base_of_v<Tracked, T>) info.createTracked_ = []() -> Tracked* { return new T(); };
            if constexpr (!requires { typename T::OwnedByEngine; }) {
                info.createRecord_ = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
            }
        }
    }

    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeInfo::Define(typeid(T), Description<T>::Fill);
    return info;
}

// The maths types lie below this layer, so it describes them.
struct Vec2;
struct Vec3;
struct Vec4;
struct Quat;
struct Color;
struct Bounds;
struct Rect;
struct CurveKey;
struct Curve;
struct GradientKey;
struct Gradient;

void Describe(Description<Vec2>& type);
void Describe(Description<Vec3>& type);
void Describe(Description<Vec4>& type);
void Describe(Description<Quat>& type);
void Describe(Description<Color>& type);
void Describe(Description<Bounds>& type);
void Describe(Description<Rect>& type);
void Describe(Description<CurveKey>& type);
void Describe(Description<Curve>& type);
void Describe(Description<GradientKey>& type);
void Describe(Description<Gradient>& type);

}  // namespace engine
