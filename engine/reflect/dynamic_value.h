#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JsonWriter;

/// A value whose type is known only at run time, for files that no description fits. In JSON every such value carries
/// its "$type" mark, as in the graph form.
class DynamicValue {
public:
    using List = std::vector<DynamicValue>;
    /// In the order of the text.
    using Map = std::vector<std::pair<std::string, DynamicValue>>;

    DynamicValue() = default;
    DynamicValue(bool flag) : value_(flag) {}
    DynamicValue(int number) : value_(number) {}
    DynamicValue(float number) : value_(number) {}
    DynamicValue(std::string text) : value_(std::move(text)) {}
    DynamicValue(List list) : value_(std::move(list)) {}
    DynamicValue(Map map) : value_(std::move(map)) {}

    /// Takes marked and bare values alike; a mark is never a member of a map. Throws Error on malformed text.
    static DynamicValue FromJson(std::string_view text);
    std::string ToJson() const;

    bool IsMap() const { return std::holds_alternative<Map>(value_); }

    /// These throw Error on a value of another kind. Numbers convert, also from text.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;

    /// Null when the map has no such member.
    const DynamicValue* Find(std::string_view name) const;
    /// These throw Error when there is no such element or member.
    const DynamicValue& operator[](size_t index) const;
    const DynamicValue& At(std::string_view name) const;

private:
    template <class T>
    const T& As(std::string_view kind) const;
    void WriteTo(JsonWriter& writer) const;

    std::variant<std::monostate, bool, int, float, std::string, List, Map> value_;
};

}  // namespace engine
