#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/type_info.h"

namespace engine {

/// The name that "$type" gives a value of this shape.
std::string MarkOf(const Shape& shape);

/// Writes described values as JSON text. For the engine's own use.
class JsonWriter {
public:
    struct Style {
        bool Indents = false;
        bool WritesTuplesAsLists = false;
        bool WritesEnumsAsNumbers = false;
        /// Writes a reference to an object, component or asset. Without it they are an error.
        std::function<void(JsonWriter&, Tracked&)> WriteReference;
    };

    /// The text that `write` produces. It runs twice when a record is shared, as "$id" precedes the second use.
    static std::string Document(const Style& style, const std::function<void(JsonWriter&)>& write);

    void Write(const Shape& shape, const void* value);
    /// With "$type" even where the shape would tell it.
    void WriteMarked(const Shape& shape, const void* value);
    /// As members of the open JSON object.
    void WriteFields(const TypeInfo& type, const void* record);

    void BeginObject() { Begin('{', false); }
    void EndObject() { End('}'); }
    void BeginList(bool onOneLine = false) { Begin('[', onOneLine); }
    void EndList() { End(']'); }
    JsonWriter& Key(std::string_view name);
    void Text(std::string_view text);
    void Integer(int64_t number) { Token(std::to_string(number)); }
    void Null() { Token("null"); }

private:
    struct Level {
        bool IsOnOneLine;
        bool IsEmpty = true;
    };

    explicit JsonWriter(const Style& style) : style_(style) {}

    void Begin(char bracket, bool onOneLine);
    void End(char bracket);
    void Token(std::string_view token);
    void BreakLine();

    template <class Number>
    void Real(Number number);
    void WriteList(const ListShape& list, const void* value);
    void WriteMap(const MapShape& map, const void* value, const std::string& mark);
    void WriteRecord(const TypeInfo& type, const void* record, bool isMarked);
    void WritePointer(const PointerShape& pointer, const void* value, bool isMarked);

    const Style& style_;
    std::string text_;
    std::vector<Level> levels_;
    bool isAfterKey_ = false;
    std::set<const void*> shared_;
    std::map<const void*, int> written_;  ///< the "$id" of each record so far, 0 when it has none
    int lastId_ = 0;
};

}  // namespace engine
