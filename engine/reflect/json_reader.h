#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/type_info.h"

namespace engine {

inline constexpr size_t kDeepestJson = 256;

/// Throws Error, with line and column, on text that is no JSON or is nested too deeply.
nlohmann::json ParseJson(std::string_view text);
/// A value as JSON, cut short enough to stand in a message.
std::string Excerpt(const nlohmann::json& value);

/// Fills described values from one parsed document. For the engine's own use. A failure is thrown as Error, and
/// leaves Place() at what could not be read.
class JsonReader {
public:
    using Json = nlohmann::json;

    struct Style {
        bool RefusesUnknownFields = false;
        /// What numbers may be, where a field declares no range of its own.
        std::optional<NumberRange> Numbers;
        /// Finds the target of a reference. Without it they are an error.
        std::function<Tracked&(const Json&)> ReadReference;
    };

    JsonReader(const Json& document, Style style) : document_(document), style_(std::move(style)) {}

    void Read(const Json& node, const Shape& shape, void* value);
    /// Passes over members whose names start with "$".
    void ReadFields(const Json& node, const TypeInfo& type, void* record);
    /// Runs the checks of every record read so far.
    void RunChecks();

    std::string Place() const;
    /// Starts the places that follow with this text.
    void SetPlace(std::string place);

private:
    struct SharedRecord {
        const TypeInfo* Type;
        std::shared_ptr<void> Record;
    };

    struct PendingCheck {
        const TypeInfo* Type;
        const void* Record;
        std::string Place;
    };

    using Step = std::variant<std::string_view, size_t>;

    void ReadAt(Step step, const Json& node, const Shape& shape, void* value);
    void ReadBare(const Json& node, const Shape& shape, void* value);
    void ReadList(const Json& node, const ListShape& list, void* value);
    void ReadMap(const Json& node, const MapShape& map, void* value);
    void ReadRecord(const Json& node, const TypeInfo& type, void* record);
    /// Reads one field of a record of type `holder`, within the field's range.
    void ReadField(Step step, const Json& node, const FieldInfo& field, const TypeInfo& holder, void* record);
    void ReadReference(const Json& node, const RefShape& ref, void* value);
    template <class Number>
    Number InRange(Number number, const Json& node) const;
    SharedRecord ReadShared(const Json& node, const TypeInfo& declared);
    const Json& NodeWithId(const std::string& id);

    const Json& document_;
    Style style_;
    std::string placeStart_;
    std::vector<Step> steps_;
    std::map<std::string, const Json*> nodesById_;
    std::map<const Json*, SharedRecord> shared_;
    std::vector<PendingCheck> checks_;
    /// That of the field being read, and whether the field declared it.
    std::optional<NumberRange> range_;
    bool isRangeDeclared_ = false;
};

}  // namespace engine
