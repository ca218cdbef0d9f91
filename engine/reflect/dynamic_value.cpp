/*
 * Turns JSON into a tree of DynamicValue and back, and gives checked access to its parts. FromJson
 * parses with nlohmann's ordered_json, which keeps the members in the order of the text, and Read
 * then drops the marks that WriteTo adds on the way out. The accessors throw Error on a value of
 * the wrong kind; Find answers null for a missing member, but it too throws when the value is no
 * map.
 */
#include "engine/reflect/dynamic_value.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/base/checked.h"
#include "engine/base/overloaded.h"
#include "engine/math/scalar.h"
#include "engine/reflect/json_writer.h"
#include "engine/reflect/shape_of.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Read calls itself once for each level, so this also bounds its use of the stack.
constexpr int kDeepestNesting = 64;

DynamicValue Read(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // This test stands before the general one, which is true of whole numbers too. So 7 becomes an
    // int and 7.0 a float.
    if (json.is_number_integer()) return ToInt(json.get<double>());
    // Casting a double beyond the range of float is undefined, so 1e300 is first brought down to
    // kMaxFloat.
    if (json.is_number()) return static_cast<float>(Clamp<double>(json.get<double>(), -kMaxFloat, kMaxFloat));
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        DynamicValue::List list;
        for (const Json& element : json) list.push_back(Read(element));
        return list;
    }
    if (!json.is_object()) return {};
    // The content takes the place of its wrapper, whatever type is marked beside it: {"$type":
    // "x", "$content": 5} reads as the int 5.
    if (json.contains("$content")) return Read(json["$content"]);

    DynamicValue::Map map;
    for (const auto& [name, member] : json.items()) {
        if (!name.starts_with('$')) map.emplace_back(name, Read(member));
    }
    return map;
}

constexpr char kListMark[] = "engine.DynamicValue.List";
constexpr char kMapMark[] = "engine.DynamicValue.Map";

}  // namespace

DynamicValue DynamicValue::FromJson(std::string_view text) {
    // Throwing here stops the parser before it builds the deeper levels. Error is no
    // Json::exception, so it passes the catch below unchanged.
    const auto boundNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw Error("the text is nested too deeply");
        return true;
    };
    try {
        return Read(Json::parse(text, boundNesting));
    } catch (const Json::exception& error) {
        throw Error("{}", error.what());
    }
}

std::string DynamicValue::ToJson() const {
    return JsonWriter::Document({}, [this](JsonWriter& writer) { WriteTo(writer); });
}

void DynamicValue::WriteTo(JsonWriter& writer) const {
    std::visit(Overloaded{
                   [&](std::monostate) { writer.Null(); },
                   [&](const List& list) {
                       // A JSON array has no room for a mark, so a list is wrapped in an object.
                       writer.BeginObject();
                       writer.Key("$content").BeginList();
                       for (const DynamicValue& element : list) element.WriteTo(writer);
                       writer.EndList();
                       writer.Key("$type").Text(kListMark);
                       writer.EndObject();
                   },
                   [&](const Map& map) {
                       writer.BeginObject();
                       for (const auto& [name, member] : map) member.WriteTo(writer.Key(name));
                       writer.Key("$type").Text(kMapMark);
                       writer.EndObject();
                   },
                   [&]<class Scalar>(const Scalar& scalar) { writer.WriteMarked(ShapeOf<Scalar>(), &scalar); },
               },
               value_);
}

template <class T>
const T& DynamicValue::As(std::string_view kind) const {
    const T* value = std::get_if<T>(&value_);
    if (!value) throw Error("expected {}", kind);
    return *value;
}

bool DynamicValue::AsBool() const {
    return As<bool>("true or false");
}

int DynamicValue::AsInt() const {
    // An int is returned as it is, since a detour through float would lose digits: 16777217 would
    // come back as 16777216.
    const int* number = std::get_if<int>(&value_);
    return number ? *number : RoundToInt(AsFloat());
}

float DynamicValue::AsFloat() const {
    if (const int* number = std::get_if<int>(&value_)) return static_cast<float>(*number);
    if (const auto* text = std::get_if<std::string>(&value_)) {
        float number = 0;
        const char* end = text->data() + text->size();
        const auto [stop, failure] = std::from_chars(text->data(), end, number);
        // The whole text must be a finite number: "1.5" is taken, while "1.5m", " 2", "inf" and
        // the empty text are not. These fall through to As<float>, which throws because the value
        // is a text.
        if (failure == std::errc{} && stop == end && std::isfinite(number)) return number;
    }
    return As<float>("a number");
}

const std::string& DynamicValue::AsText() const {
    return As<std::string>("a text");
}

const DynamicValue::List& DynamicValue::AsList() const {
    return As<List>("a list");
}

const DynamicValue::Map& DynamicValue::AsMap() const {
    return As<Map>("a map");
}

const DynamicValue* DynamicValue::Find(std::string_view name) const {
    // A linear search; of members with equal names the first is found.
    const auto found = std::ranges::find(AsMap(), name, &Map::value_type::first);
    return found == AsMap().end() ? nullptr : &found->second;
}

const DynamicValue& DynamicValue::operator[](size_t index) const {
    // The name is qualified because the member At, which looks up names, hides the free function.
    return engine::At(AsList(), index);
}

const DynamicValue& DynamicValue::At(std::string_view name) const {
    const DynamicValue* member = Find(name);
    if (!member) throw Error("\"{}\" is missing", name);
    return *member;
}

}  // namespace engine
