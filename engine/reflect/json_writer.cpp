#include "engine/reflect/json_writer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/overloaded.h"
#include "engine/base/utf8.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_reader.h"

namespace engine {
namespace {

using detail::Value;

std::optional<std::string> KeyText(const Shape& shape, const void* key) {
    if (shape.As<TextShape>()) return Value<std::string>(key);
    if (const auto* choice = shape.As<EnumShape>()) return choice->Info().NameOf(choice->Number.Get(key));
    return std::nullopt;
}

/// Whether the map can be a JSON object. Keys that start with "$" would be taken for marks.
bool HasTextKeys(const MapShape& map, const void* value) {
    bool fits = map.Key().As<TextShape>() || map.Key().As<EnumShape>();
    map.ForEach(value,
                [&](const void* key, const void*) { fits = fits && !KeyText(map.Key(), key)->starts_with('$'); });
    return fits;
}

/// The text as its reader takes it: malformed bytes, and codes that UTF-8 may not carry, become U+FFFD.
std::string WellFormed(std::string_view text) {
    return EncodeUtf8(DecodeUtf8(text));
}

bool IsScalar(const Shape& shape) {
    return shape.As<BoolShape>() || shape.As<IntegerShape>() || shape.As<FloatShape>() || shape.As<DoubleShape>();
}

}  // namespace

std::string MarkOf(const Shape& shape) {
    using Name = std::string;
    return std::visit(Overloaded{
                          [](BoolShape) -> Name { return "System.Boolean"; },
                          [](const IntegerShape& integer) -> Name {
                              return integer.Max > INT32_MAX ? "System.Int64" : "System.Int32";
                          },
                          [](FloatShape) -> Name { return "System.Single"; },
                          [](DoubleShape) -> Name { return "System.Double"; },
                          [](TextShape) -> Name { return "System.String"; },
                          [](DateShape) -> Name { return "System.DateTime"; },
                          [](BitListShape) -> Name { return "System.Boolean[]"; },
                          [](const EnumShape& choice) { return choice.Info().Name(); },
                          [](const ListShape& list) { return MarkOf(list.Element()) + "[]"; },
                          [](const MapShape& map) {
                              return fmt::format("engine.Map[{},{}]", MarkOf(map.Key()), MarkOf(map.Value()));
                          },
                          [](const OptionalShape& optional) { return MarkOf(optional.Value()); },
                          [](const RecordShape& record) { return record.Type().Name(); },
                          [](const PointerShape& pointer) { return pointer.Declared().Name(); },
                          [](const RefShape&) -> Name { return "engine.Ref"; },
                      },
                      shape.Form);
}

std::string WriteJson(const Shape& shape, const void* value, JsonForm form) {
    const bool isFlat = form == JsonForm::Flat;
    return JsonWriter::Document({.WritesEnumsAsNumbers = isFlat}, [&](JsonWriter& writer) {
        isFlat ? writer.Write(shape, value) : writer.WriteMarked(shape, value);
    });
}

std::string JsonWriter::Document(const Style& style, const std::function<void(JsonWriter&)>& write) {
    JsonWriter draft(style);
    write(draft);
    if (draft.shared_.empty()) return std::move(draft.text_);

    JsonWriter writer(style);
    writer.shared_ = std::move(draft.shared_);
    write(writer);
    return std::move(writer.text_);
}

void JsonWriter::Write(const Shape& shape, const void* value) {
    std::visit(Overloaded{
                   [&](BoolShape) { Token(Value<bool>(value) ? "true" : "false"); },
                   [&](const IntegerShape& integer) { Integer(integer.Get(value)); },
                   [&](FloatShape) { Real(Value<float>(value)); },
                   [&](DoubleShape) { Real(Value<double>(value)); },
                   [&](TextShape) { Text(Value<std::string>(value)); },
                   [&](DateShape) { Text(Value<DateTime>(value).ToText()); },
                   [&](const ListShape& list) { WriteList(list, value); },
                   [&](const MapShape& map) { WriteMap(map, value, {}); },
                   [&](const RecordShape& record) { WriteRecord(record.Type(), value, false); },
                   [&](const PointerShape& pointer) { WritePointer(pointer, value, false); },
                   [&](const EnumShape& choice) {
                       const int64_t number = choice.Number.Get(value);
                       style_.WritesEnumsAsNumbers ? Integer(number) : Text(choice.Info().NameOf(number));
                   },
                   [&](BitListShape) {
                       BeginList(true);
                       for (const bool bit : Value<std::vector<bool>>(value)) Write(ShapeOf<bool>(), &bit);
                       EndList();
                   },
                   [&](const OptionalShape& optional) {
                       const void* inner = optional.Get(value);
                       inner ? Write(optional.Value(), inner) : Token("null");
                   },
                   [&](const RefShape& ref) {
                       Tracked* target = ref.Get(value);
                       if (target && !style_.WriteReference) throw Error("only content can hold a reference");
                       target ? style_.WriteReference(*this, *target) : Token("null");
                   },
               },
               shape.Form);
}

void JsonWriter::WriteMarked(const Shape& shape, const void* value) {
    if (const auto* record = shape.As<RecordShape>()) return WriteRecord(record->Type(), value, true);
    if (const auto* pointer = shape.As<PointerShape>()) return WritePointer(*pointer, value, true);
    if (const auto* optional = shape.As<OptionalShape>()) {
        const void* inner = optional->Get(value);
        return inner ? WriteMarked(optional->Value(), inner) : Token("null");
    }
    if (const auto* map = shape.As<MapShape>(); map && HasTextKeys(*map, value)) {
        return WriteMap(*map, value, MarkOf(shape));
    }

    BeginObject();
    Key("$content").Write(shape, value);
    Key("$type").Text(MarkOf(shape));
    EndObject();
}

void JsonWriter::WriteFields(const TypeInfo& type, const void* record) {
    for (const FieldInfo& field : type.Fields()) Key(field.Name).Write(field.Shape(), field.In(record));
}

void JsonWriter::WriteList(const ListShape& list, const void* value) {
    BeginList(IsScalar(list.Element()));
    for (size_t index = 0, size = list.Size(value); index < size; ++index) {
        Write(list.Element(), list.At(const_cast<void*>(value), index));
    }
    EndList();
}

void JsonWriter::WriteMap(const MapShape& map, const void* value, const std::string& mark) {
    if (HasTextKeys(map, value)) {
        BeginObject();
        map.ForEach(value, [&](const void* key, const void* entry) {
            Key(*KeyText(map.Key(), key)).Write(map.Value(), entry);
        });
        if (!mark.empty()) Key("$type").Text(mark);
        return EndObject();
    }

    BeginList();
    map.ForEach(value, [&](const void* key, const void* entry) {
        BeginObject();
        Key("Key").Write(map.Key(), key);
        Key("Value").Write(map.Value(), entry);
        EndObject();
    });
    EndList();
}

void JsonWriter::WriteRecord(const TypeInfo& type, const void* record, bool isMarked) {
    if (type.IsTuple() && style_.WritesTuplesAsLists) {
        BeginList(true);
        for (const FieldInfo& field : type.Fields()) Write(field.Shape(), field.In(record));
        return EndList();
    }
    BeginObject();
    WriteFields(type, record);
    if (isMarked) Key("$type").Text(type.Name());
    EndObject();
}

void JsonWriter::WritePointer(const PointerShape& pointer, const void* value, bool isMarked) {
    const auto [record, dynamicType] = pointer.Get(value);
    if (!record) return Token("null");
    const TypeInfo& declared = pointer.Declared();
    const TypeInfo& type = TypeInfo::Of(*dynamicType);

    BeginObject();
    const auto [entry, isNew] = written_.try_emplace(record.get(), 0);
    if (!isNew) {
        shared_.insert(record.get());
        Key("$ref").Text(std::to_string(entry->second));
        return EndObject();
    }
    if (shared_.contains(record.get())) Key("$id").Text(std::to_string(entry->second = ++lastId_));
    WriteFields(type, record.get());
    if (isMarked || &type != &declared) Key("$type").Text(type.Name());
    EndObject();
}

template <class Number>
void JsonWriter::Real(Number number) {
    if (std::isnan(number)) return Text("NaN");
    if (std::isinf(number)) return Text(number > 0 ? "Infinity" : "-Infinity");
    const std::string shortest = fmt::to_string(number);
    Token(shortest.find_first_of(".e") == shortest.npos ? shortest + ".0" : shortest);
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    Text(name);
    text_ += style_.Indents ? ": " : ":";
    isAfterKey_ = true;
    return *this;
}

void JsonWriter::Text(std::string_view text) {
    constexpr std::string_view kEscaped = "\"\\\n\r\t";
    constexpr std::string_view kEscapes = "\"\\nrt";
    const bool isAscii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string wellFormed = isAscii ? std::string() : WellFormed(text);
    Token("\"");
    for (const char c : isAscii ? text : std::string_view(wellFormed)) {
        if (const size_t index = kEscaped.find(c); index != kEscaped.npos) {
            text_.append({'\\', kEscapes[index]});
        } else if (static_cast<unsigned char>(c) < ' ') {
            text_ += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

void JsonWriter::Begin(char bracket, bool onOneLine) {
    if (levels_.size() >= kDeepestJson) throw Error("the value is nested too deeply for JSON");
    Token({&bracket, 1});
    levels_.push_back({onOneLine});
}

void JsonWriter::End(char bracket) {
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.IsEmpty && !level.IsOnOneLine) BreakLine();
    text_ += bracket;
}

void JsonWriter::Token(std::string_view token) {
    if (!std::exchange(isAfterKey_, false) && !levels_.empty()) {
        Level& level = levels_.back();
        if (!std::exchange(level.IsEmpty, false)) text_ += level.IsOnOneLine && style_.Indents ? ", " : ",";
        if (!level.IsOnOneLine) BreakLine();
    }
    text_ += token;
}

void JsonWriter::BreakLine() {
    if (style_.Indents) text_.append("\n").append(levels_.size(), '\t');
}

}  // namespace engine
