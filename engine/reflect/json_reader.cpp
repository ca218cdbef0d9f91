/*
 * Reads JSON into described values. ParseJson builds the document, and JsonReader walks it side by
 * side with the shape of the wanted value: Read settles the type marks, ReadBare switches on the
 * shape, and the parts of lists, maps and records come back through ReadAt, which keeps the path
 * for messages. A record behind a pointer is made once for its node and kept in shared_, so every
 * "$ref" to it gives the same record. Checks are only collected on the way, and RunChecks must
 * follow the reading, when all the fields are filled.
 */
#include "engine/reflect/json_reader.h"

#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/checked.h"
#include "engine/base/overloaded.h"
#include "engine/base/text.h"
#include "engine/base/type_name.h"
#include "engine/math/scalar.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_writer.h"

namespace engine {
namespace {

using detail::Value;
using Json = nlohmann::json;

/// Bytes of a bad value that a message repeats.
constexpr size_t kLongestExcerpt = 80;

// Runs before the parser, since the functions that later walk the document call themselves for
// each level. It only counts brackets outside texts; whether they match is left to the parser.
void CheckDepth(std::string_view text) {
    size_t depth = 0;
    bool isInText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            isInText = !isInText;
        } else if (isInText) {
            // A backslash takes the next byte with it, so the quote in "a\"[" does not end the
            // text and the bracket after it is not counted.
            at += c == '\\';
        } else if (c == '{' || c == '[') {
            // A stray closing bracket must not take the depth below zero, where size_t would wrap;
            // hence the test in the next branch.
            if (++depth > kDeepestJson) throw Error("nested too deeply at byte {}", at);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
}

void Expect(bool fits, std::string_view wanted, const Json& node) {
    if (!fits) throw Error("expected {}, found {}", wanted, node.type_name());
}

// On a node that is no object, find gives the end, so callers may ask any node for a member and
// get null.
const Json* Member(const Json& node, std::string_view name) {
    const auto found = node.find(name);
    return found == node.end() ? nullptr : &*found;
}

// The result refers into the node and lives no longer than it does.
const std::string& TextOf(const Json& node) {
    Expect(node.is_string(), "a text", node);
    return node.get_ref<const std::string&>();
}

bool BoolOf(const Json& node) {
    Expect(node.is_boolean(), "true or false", node);
    return node.get<bool>();
}

int64_t IntegerOf(const Json& node, const IntegerShape& range) {
    Expect(node.is_number_integer(), "a whole number", node);
    const auto number = node.get<int64_t>();
    // Numbers from 2^63 up are stored unsigned and turn negative in int64_t: 18446744073709551615
    // would otherwise pass as -1.
    const bool hasWrapped = node.is_number_unsigned() && number < 0;
    if (hasWrapped || number < range.Min || number > range.Max) throw Error("{} is out of range", Excerpt(node));
    return number;
}

template <class Number>
Number RealOf(const Json& node) {
    using Limits = std::numeric_limits<Number>;
    // JSON has no words for these, so they are written as text.
    if (node.is_string() && TextOf(node) == "Infinity") return Limits::infinity();
    if (node.is_string() && TextOf(node) == "-Infinity") return -Limits::infinity();
    if (node.is_string() && TextOf(node) == "NaN") return Limits::quiet_NaN();
    Expect(node.is_number(), "a number", node);

    // The shortest text of the largest float lies a little above it.
    constexpr double kRoundingRoom = 1.0 + Limits::epsilon() / 4;
    const auto number = node.get<double>();
    // For float, 3.4028235e38 lies just above the largest value; it passes this widened test and
    // is clamped to that value below, while 3.5e38 is refused.
    if (std::abs(number) / kRoundingRoom > Limits::max()) throw Error("{} is out of range", Excerpt(node));
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

int64_t EnumValueOf(const Json& node, const EnumShape& choice) {
    const EnumInfo& info = choice.Info();
    const auto number = node.is_string() ? info.Parse(TextOf(node)) : IntegerOf(node, choice.Number);
    // NameOf falls back to digits when no members make up the value, and that is what tells a bad
    // value here. With One = 1 and Two = 2, 3 passes as "One,Two" but 4 is refused, as is 0 unless
    // a member has it.
    const bool hasName = number && !ParseInteger(info.NameOf(*number));
    if (!hasName) throw Error("{} is no {}", Excerpt(node), info.Name());
    return *number;
}

DateTime DateOf(const Json& node) {
    if (const auto date = DateTime::Parse(TextOf(node))) return *date;
    throw Error("{} is no date", Excerpt(node));
}

/// A scalar that was stored as one type, as the JSON of another.
Json Convert(const Json& node, const Shape& wanted) {
    // The result may still not fit, in which case ReadBare refuses it when it reads the value.
    if (wanted.As<DateShape>() || (wanted.As<EnumShape>() && node.is_string())) return node;
    if (wanted.As<TextShape>()) {
        if (node.is_boolean()) return BoolOf(node) ? "True" : "False";
        return node.is_number() ? Json(node.dump()) : node;
    }

    Json number = node.is_boolean() ? Json(BoolOf(node) ? 1 : 0) : node;
    if (node.is_string()) {
        const std::string_view text = Trim(TextOf(node));
        // "True" becomes the JSON word true. With exceptions turned off, text that does not parse
        // gives a discarded value, which BoolOf then refuses.
        if (wanted.As<BoolShape>()) return Json::parse(Replace(Replace(text, "T", "t"), "F", "f"), nullptr, false);
        // The whole number is tried last and wins, so "3" ends as the integer 3 and not as 3.0.
        // For an integer a real text is not taken: "2.5" stays text and is refused later, whereas
        // the number 2.5 is rounded below.
        if (const auto real = ParseNumber(text); real && !wanted.As<IntegerShape>()) number = *real;
        if (const auto whole = ParseInteger(text)) number = *whole;
    }
    if (wanted.As<BoolShape>() && number.is_number()) return number != 0;
    if ((wanted.As<IntegerShape>() || wanted.As<EnumShape>()) && number.is_number_float()) {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4. From 2^63 on the result would not fit int64_t, so the number stays real and IntegerOf
        // refuses it.
        const double rounded = std::nearbyint(number.get<double>());
        if (std::abs(rounded) < 0x1p63) return ToInt<int64_t>(rounded);
    }
    return number;
}

/// Throws unless the mark names a scalar type that the node is a value of.
void CheckScalar(const std::string& mark, const Json& node) {
    // The parameter serves to name the type and to take a trial read whose result is dropped. When
    // the mark matches but the node does not, that read throws its own, more exact message. The
    // node is a bare scalar here, so the inner Read finds no mark and does not come back to this
    // function.
    const auto fits = [&]<class T>(T value) {
        if (mark != MarkOf(ShapeOf<T>())) return false;
        JsonReader(node, {}).Read(node, ShapeOf<T>(), &value);
        return true;
    };
    if (!(fits(false) || fits(0) || fits(int64_t{}) || fits(0.0f) || fits(0.0) || fits(std::string()))) {
        throw Error("the type \"{}\" is unknown or does not fit", mark);
    }
}

// Gives the declared type when there is no mark, and otherwise the marked one, which must be the
// declared type or derived from it.
const TypeInfo& MarkedType(const Json& node, const TypeInfo& declared) {
    const Json* mark = Member(node, "$type");
    if (!mark) return declared;
    const TypeInfo* type = TypeInfo::Find(TextOf(*mark));
    if (!type) throw Error("unknown type {}", Excerpt(*mark));
    if (!type->IsA(declared)) throw Error("{} is no {}", type->Name(), declared.Name());
    return *type;
}

void IndexIds(const Json& node, std::map<std::string, const Json*>& nodes) {
    if (!node.is_structured()) return;
    // emplace keeps the first node when an id occurs twice.
    if (const Json* id = Member(node, "$id")) nodes.emplace(TextOf(*id), &node);
    for (const Json& inner : node) IndexIds(inner, nodes);
}

/// Builds a document from the parser's events, as the library's own builder does, but refuses a member whose name
/// its record already has: that builder keeps the last of the two, and a reader would never see the first. Finding
/// the name among the members built so far costs less than the library's hook for every value would.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    // The handlers return true to make sax_parse go on; this builder stops it by throwing instead.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // The member is added at once, as null, and waits for the event that brings its value. The
        // default object of nlohmann::json is a std::map, whose nodes do not move, so the pointers
        // to the value and the name stay good while further members arrive.
        const auto [member, isNew] = open_.back()->get_ref<Json::object_t&>().try_emplace(name);
        if (!isNew) {
            const std::string place = Path();
            throw Error("{}{}the member {} stands twice in one record", place, place.empty() ? "" : ": ",
                        Excerpt(Json(name)));
        }
        member_ = &member->second;
        memberName_ = &member->first;
        return true;
    }

    template <class Failure>
    bool parse_error(std::size_t, const std::string&, const Failure& failure) {
        // Thrown as its own type, so that ParseJson can catch it as a Json::exception with its
        // message whole.
        throw failure;
    }

private:
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(Json::value_t kind) {
        // names_ and open_ grow and shrink together, so one index serves both. For an element of a
        // list the name stored here is left over from an earlier member, and Path does not use it.
        names_.push_back(memberName_);
        // A list may move its elements when it grows, but it gets a new one only after the last is
        // closed, so no pointer in open_ is left dangling.
        open_.push_back(&Place(kind));
        return true;
    }

    bool Close() {
        open_.pop_back();
        names_.pop_back();
        return true;
    }

    /// The way to the open record, as a reader names places. Each open value is the last in the one around it.
    std::string Path() const {
        std::string path;
        // The root has no name, so the way starts at depth 1. In {"a": [{}, {"b": 1, "b": 2}]} the
        // second b is met with three values open: the root adds "a" and the list, now of size 2,
        // adds "[1]", which gives "a[1]".
        for (size_t depth = 1; depth < open_.size(); ++depth) {
            const Json& outer = *open_[depth - 1];
            if (outer.is_array()) {
                path += fmt::format("[{}]", outer.size() - 1);
            } else {
                path.append(path.empty() ? "" : ".").append(*names_[depth]);
            }
        }
        return path;
    }

    /// Where the value goes: the whole document, the end of the open array, or the member just named.
    template <class Value>
    Json& Place(Value&& value) {
        // From a value_t, Json makes an empty list or object, so Open can use the same path as the
        // scalars do.
        if (open_.empty()) return root_ = Json(std::forward<Value>(value));
        if (Json& inner = *open_.back(); inner.is_array()) {
            return inner.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
        }
        return *member_ = Json(std::forward<Value>(value));
    }

    Json& root_;
    std::vector<Json*> open_;
    /// The name of the member that holds each open value, where it is a record's.
    std::vector<const std::string*> names_;
    // Good only from a key until its value is placed; after that it is out of date until the next
    // key.
    Json* member_ = nullptr;
    const std::string* memberName_ = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        Json document;
        DocumentBuilder builder(document);
        Json::sax_parse(text, &builder);
        return document;
    } catch (const Json::exception& failure) {
        const std::string_view message = failure.what();
        // The library's messages begin with a tag such as "[json.exception.parse_error.101] ",
        // which is cut off.
        throw Error("{}", message.substr(message.find("] ") + 2));
    }
}

void ReadJson(std::string_view text, const Shape& shape, void* value) {
    // The document must outlive the reader, which keeps pointers to its nodes. Parsing stays
    // outside the try block because its errors carry their own positions.
    const Json document = ParseJson(text);
    JsonReader reader(document, {});
    try {
        reader.Read(document, shape, value);
        reader.RunChecks();
    } catch (const Error& failure) {
        // The reader still stands where it failed, so its path leads to the bad value. What was
        // read before that stays in `value`.
        const std::string place = reader.Place();
        throw Error("{}{}{}", place, place.empty() ? "" : ": ", failure.what());
    }
}

std::string Excerpt(const Json& value) {
    return Abridge(value.dump(), kLongestExcerpt);
}

void JsonReader::Read(const Json& node, const Shape& shape, void* value) {
    const Json* mark = Member(node, "$type");
    // Records and pointers need the mark to settle their type, and an optional passes the whole
    // node on to Read for its inner value, so none of them is unwrapped here.
    if (!mark || shape.As<RecordShape>() || shape.As<PointerShape>() || shape.As<OptionalShape>()) {
        return ReadBare(node, shape, value);
    }

    const Json* wrapped = Member(node, "$content");
    const Json& content = wrapped ? *wrapped : node;
    const std::string& name = TextOf(*mark);
    const bool isCollection = shape.As<ListShape>() || shape.As<MapShape>() || shape.As<BitListShape>();
    // Any mark from System.Collections will do for a list or map; the elements are still checked
    // one by one.
    if (name == MarkOf(shape) || (isCollection && name.starts_with("System.Collections."))) {
        return ReadBare(content, shape, value);
    }
    if (isCollection || content.is_structured()) throw Error("the type {} does not fit", Excerpt(*mark));
    CheckScalar(name, content);
    // The content is a scalar stored as another type. An int 3 wanted as a text, for example,
    // becomes "3".
    ReadBare(Convert(content, shape), shape, value);
}

void JsonReader::ReadAt(Step step, const Json& node, const Shape& shape, void* value) {
    // References can chain records more deeply than the text is nested.
    if (steps_.size() > kDeepestJson) throw Error("nested too deeply");
    // The step is taken off only on success. After an Error it must remain, because Place is asked
    // for the path once the exception has left these calls.
    steps_.push_back(step);
    Read(node, shape, value);
    steps_.pop_back();
}

void JsonReader::ReadBare(const Json& node, const Shape& shape, void* value) {
    std::visit(Overloaded{
                   [&](BoolShape) { Value<bool>(value) = BoolOf(node); },
                   [&](const IntegerShape& integer) {
                       // Content's own range is for measures, and leaves out counts, ids and masks.
                       const int64_t number = IntegerOf(node, integer);
                       integer.Set(value, isRangeDeclared_ ? InRange(number, node) : number);
                   },
                   [&](FloatShape) { Value<float>(value) = InRange(RealOf<float>(node), node); },
                   [&](DoubleShape) { Value<double>(value) = InRange(RealOf<double>(node), node); },
                   [&](DateShape) { Value<DateTime>(value) = DateOf(node); },
                   [&](const EnumShape& choice) { choice.Number.Set(value, EnumValueOf(node, choice)); },
                   [&](const ListShape& list) { ReadList(node, list, value); },
                   [&](const MapShape& map) { ReadMap(node, map, value); },
                   [&](const RecordShape& record) { ReadRecord(node, record.Type(), value); },
                   [&](const RefShape& ref) { ReadReference(node, ref, value); },
                   [&](TextShape) { Value<std::string>(value) = TextOf(node); },
                   [&](BitListShape) {
                       Expect(node.is_array(), "a list", node);
                       auto& bits = Value<std::vector<bool>>(value);
                       bits.clear();
                       for (const Json& bit : node) bits.push_back(BoolOf(bit));
                   },
                   [&](const OptionalShape& optional) {
                       // An optional adds no step to the path, hence Read and not ReadAt. Null
                       // empties it.
                       if (void* inner = optional.Reset(value, !node.is_null())) Read(node, optional.Value(), inner);
                   },
                   [&](const PointerShape& pointer) {
                       if (node.is_null()) return pointer.Set(value, nullptr);
                       const auto [type, record] = ReadShared(node, pointer.Declared());
                       // The record may be of a derived type, so the pointer is set to the part
                       // that its declared type names.
                       pointer.Set(value, {record, type->PartOf(record.get(), pointer.Declared())});
                   },
               },
               shape.Form);
}

void JsonReader::ReadList(const Json& node, const ListShape& list, void* value) {
    Expect(node.is_array(), "a list", node);
    // Resize refuses when the list has a fixed size that differs, and Size then gives the number
    // that it needs.
    if (!list.Resize(value, node.size())) throw Error("expected {} entries, found {}", list.Size(value), node.size());
    for (size_t index = 0; index < node.size(); ++index)
        ReadAt(index, node[index], list.Element(), list.At(value, index));
}

void JsonReader::ReadMap(const Json& node, const MapShape& map, void* value) {
    Expect(node.is_structured(), "a map", node);
    map.Clear(value);
    // Keys are compared by the slot that they land in and not by their text, so two spellings that
    // read as the same key are caught as well. The parser can only see equal names.
    std::set<void*> filled;
    const auto add = [&](Step step, const Json& key, const Json& entry) {
        // The key gets a reader of its own, so a range declared for the field bears on the values
        // alone.
        void* slot = map.Insert(value, [&](void* newKey) { JsonReader(key, style_).Read(key, map.Key(), newKey); });
        if (!filled.insert(slot).second) throw Error("the key {} stands twice", Excerpt(key));
        ReadAt(step, entry, map.Value(), slot);
    };

    if (node.is_object()) {
        // In this form each name is a key. JSON names are always text, so for an integer key "12"
        // is first converted to 12.
        for (const auto& [key, entry] : node.get_ref<const Json::object_t&>()) {
            if (!key.starts_with('$'))
                add(key, map.Key().As<IntegerShape>() ? Convert(key, map.Key()) : Json(key), entry);
        }
        return;
    }
    // The other form is a list of records with "Key" and "Value", where a key can be something
    // other than text.
    for (size_t index = 0; index < node.size(); ++index) {
        const Json* key = Member(node[index], "Key");
        const Json* entry = Member(node[index], "Value");
        Expect(key && entry, R"("Key" and "Value")", node[index]);
        add(index, *key, *entry);
    }
}

void JsonReader::ReadRecord(const Json& node, const TypeInfo& type, void* record) {
    // A tuple may be given as a list in the order of its fields or as a record with names; any
    // other type only as a record.
    if (!type.IsTuple() || !node.is_array()) {
        // A record held in place is marked with its type at most: a "$ref" or "$id" belongs to a shared one.
        if (style_.RefusesUnknownFields && node.is_object()) {
            for (const auto& [name, member] : node.get_ref<const Json::object_t&>()) {
                if (name.starts_with('$') && name != "$type")
                    throw Error("{} has no field {}", type.Name(), Excerpt(name));
            }
        }
        // Called for its test alone. The result is dropped, since the record exists already and
        // cannot change its type.
        MarkedType(node, type);
        return ReadFields(node, type, record);
    }
    const auto fields = type.Fields();
    if (node.size() != fields.size()) throw Error("expected {} entries, found {}", fields.size(), node.size());
    for (size_t index = 0; index < fields.size(); ++index) ReadField(index, node[index], fields[index], type, record);
}

void JsonReader::ReadFields(const Json& node, const TypeInfo& type, void* record) {
    Expect(node.is_object(), "a record", node);
    // The members come in the order of their names, not of the text, so of several bad ones the
    // first by name is reported.
    for (const auto& [name, member] : node.get_ref<const Json::object_t&>()) {
        const FieldInfo* field = type.FindField(name);
        if (!field && style_.RefusesUnknownFields && !name.starts_with('$')) {
            throw Error("{} has no field {}", type.Name(), Excerpt(name));
        }
        // Saved text may give null for a text or list that was never set.
        const bool isUnset = member.is_null() && !style_.RefusesUnknownFields && field &&
                             (field->Shape().As<TextShape>() || field->Shape().As<ListShape>());
        if (!field || isUnset) continue;
        ReadField(field->Name, member, *field, type, record);
    }
    // The path is noted now, because the reader will have moved on when the check runs. Records
    // first read as parts of this one are queued before it, so their checks run earlier.
    if (type.HasChecks()) checks_.push_back({&type, record, Place()});
}

void JsonReader::ReadField(Step step, const Json& node, const FieldInfo& field, const TypeInfo& holder, void* record) {
    // The parts of a vector or a colour keep the range of the field that holds it, unless they declare their own.
    const auto outer = std::pair(range_, isRangeDeclared_);
    // A tuple of three numbers in a field with Range(0, 1) has each part held to 0 to 1. A field
    // of any other record starts afresh, from its own range or that of the style, so a range does
    // not leak into nested records.
    if (field.Range || !holder.IsTuple()) {
        range_ = field.Range ? field.Range : style_.Numbers;
        isRangeDeclared_ = field.Range.has_value();
    }
    ReadAt(step, node, field.Shape(), field.In(record));
    // The next field must not inherit this one's range.
    std::tie(range_, isRangeDeclared_) = outer;
}

template <class Number>
Number JsonReader::InRange(Number number, const Json& node) const {
    // Without a range every number passes, including the infinities and NaN that RealOf accepts.
    if (range_ && !range_->Holds(static_cast<double>(number))) {
        throw Error("{} is out of range ({} to {})", Excerpt(node), range_->Min, range_->Max);
    }
    return number;
}

void JsonReader::ReadReference(const Json& node, const RefShape& ref, void* value) {
    // A style without a ReadReference function still allows null, which clears the Ref.
    if (!node.is_null() && !style_.ReadReference) throw Error("only content can hold a reference");
    // Set answers false when the target is not of the type that the Ref declares.
    if (!ref.Set(value, node.is_null() ? nullptr : &style_.ReadReference(node))) {
        throw Error("{} is no {}", Excerpt(node), QualifiedName(*ref.Declared));
    }
}

JsonReader::SharedRecord JsonReader::ReadShared(const Json& node, const TypeInfo& declared) {
    const Json* id = Member(node, "$ref");
    // Records are keyed by the node that spells them out, never by the "$ref". A reference may
    // therefore come before its record: the record is made here, and found in shared_ when the
    // walk reaches its own place.
    const Json& source = id ? NodeWithId(TextOf(*id)) : node;
    if (const auto known = shared_.find(&source); known != shared_.end()) {
        // The type is tested again, since this pointer may declare another type than the one that
        // first led to the record.
        if (!known->second.Type->IsA(declared)) throw Error("{} is no {}", known->second.Type->Name(), declared.Name());
        return known->second;
    }

    const TypeInfo& type = MarkedType(source, declared);
    const SharedRecord made{&type, type.CreateRecord()};
    if (!made.Record) throw Error("{} cannot be made", type.Name());
    // This must come before the fields are read: a field that refers back to this record then
    // finds it, still partly filled, instead of making it again without end.
    shared_.emplace(&source, made);
    ReadFields(source, type, made.Record.get());
    return made;
}

const Json& JsonReader::NodeWithId(const std::string& id) {
    // The index is built when the first "$ref" asks for it, so a document without references never
    // pays for it.
    if (nodesById_.empty()) IndexIds(document_, nodesById_);
    const auto found = nodesById_.find(id);
    if (found == nodesById_.end()) throw Error("no record has the id {}", Excerpt(id));
    return *found->second;
}

void JsonReader::RunChecks() {
    // The list is emptied before the checks run, so a second call does not repeat them.
    for (PendingCheck& check : std::exchange(checks_, {})) {
        // An Error from the check is then reported at the record's place, not where the reading
        // ended.
        SetPlace(std::move(check.Place));
        check.Type->Check(check.Record);
    }
}

// With the start "city" and the steps "roads", 2 and "width" this gives "city.roads[2].width".
std::string JsonReader::Place() const {
    std::string place = placeStart_;
    for (const Step& step : steps_) {
        if (const auto* index = std::get_if<size_t>(&step)) {
            place += fmt::format("[{}]", *index);
        } else {
            place.append(place.empty() ? "" : ".").append(std::get<std::string_view>(step));
        }
    }
    return place;
}

// Later steps are added to this start, and the depth that ReadAt limits counts from zero again.
void JsonReader::SetPlace(std::string place) {
    placeStart_ = std::move(place);
    steps_.clear();
}

}  // namespace engine
