/*
 * Learns the names of an enum's members by cutting up the compiler's spelling of a template
 * function whose arguments are consecutive values. The constructor builds this table once, and
 * NameOf and Parse search it to turn values into names and back.
 */
#include "engine/reflect/enum.h"

#include <algorithm>
#include <bit>

#include "engine/base/text.h"
#include "engine/base/type_name.h"

namespace engine {
namespace {

/// Cuts "... = {a::E::One, (a::E)1, ...}]" into its entries, minding commas inside brackets.
std::vector<std::string_view> Entries(std::string_view signature) {
    // Both cuts rely on the exact spelling: the list opens with "Values = {" and ends the
    // signature with "}]".
    signature.remove_prefix(signature.find("Values = ") + std::string_view("Values = {").size());
    signature.remove_suffix(std::string_view("}]").size());

    std::vector<std::string_view> entries;
    size_t start = 0;
    int depth = 0;
    for (size_t at = 0; at < signature.size(); ++at) {
        const char c = signature[at];
        // The comma in Box<int, 2>::One stands at depth 1, so it does not split the entry.
        depth += (c == '(' || c == '<') - (c == ')' || c == '>');
        if (c != ',' || depth > 0) continue;
        entries.push_back(signature.substr(start, at - start));
        start = at + 1;
    }
    entries.push_back(signature.substr(start));
    return entries;
}

}  // namespace

// The names are views into the signature, which must outlive this object; __PRETTY_FUNCTION__
// does.
EnumInfo::EnumInfo(const std::type_info& type, std::string_view signature) : name_(QualifiedName(type)) {
    // Entries stand in the order of the probed values, so counting gives the value: the first is
    // -16, the seventeenth 0. Nameless entries must be counted too.
    for (int64_t value = kLowest; const std::string_view entry : Entries(signature)) {
        // A value without a member is spelt as a cast or a bare number.
        const std::string_view name = entry.substr(entry.find_last_of(":) ") + 1);
        if (!ParseInteger(name)) members_.push_back({name, value});
        ++value;
    }
}

std::string EnumInfo::NameOf(int64_t value) const {
    // An exact member goes first, so a member with the value 3 is preferred to the two bits that
    // make it up.
    if (const auto found = std::ranges::find(members_, value, &Member::Value); found != members_.end()) {
        return std::string(found->Name);
    }

    std::string names;
    int64_t left = value;
    for (const auto& [name, bit] : members_) {
        // With One = 1 and Two = 2, the value 3 gives "One,Two", while 5 leaves 4 over and gives
        // "5".
        if (bit < 0 || !std::has_single_bit(static_cast<uint64_t>(bit)) || (left & bit) == 0) continue;
        names.append(names.empty() ? "" : ",").append(name);
        left &= ~bit;
    }
    return left == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<int64_t> EnumInfo::Parse(std::string_view text) const {
    // A number is returned without a look at the members, so the result need not name one.
    if (const auto number = ParseInteger(text)) return number;
    int64_t value = 0;
    for (const std::string_view name : Split(text, ',')) {
        const auto found = std::ranges::find(members_, Trim(name), &Member::Name);
        if (found == members_.end()) return std::nullopt;
        value |= found->Value;
    }
    return value;
}

}  // namespace engine
