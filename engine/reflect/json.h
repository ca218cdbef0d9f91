#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/description.h"

namespace engine {

enum class JsonForm {
    /// For object graphs: the root and every value of a derived type carry "$type", a marked value that is no
    /// JSON object is wrapped in "$content", and a record reached twice has "$id" and "$ref". Enums go by name.
    Graph,
    /// For flat records: the described fields in order, and no marks. Enums go by number.
    Flat,
};

std::string WriteJson(const Shape& shape, const void* value, JsonForm form);

/// Reads either form into `value`. Absent members keep their value and unknown ones are passed over; a marked
/// scalar is converted to the wanted type. Throws Error, naming the place, on anything that does not fit.
void ReadJson(std::string_view text, const Shape& shape, void* value);

template <class T>
std::string ToJson(const T& value, JsonForm form = JsonForm::Graph) {
    return WriteJson(ShapeOf<T>(), &value, form);
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJson(text, ShapeOf<T>(), &value);
    return value;
}

}  // namespace engine
