/*
 * Parses JSON without throwing on malformed text, and reads single members with checks on type and
 * range. The readers build on each other: whole numbers on ranged ones, those on plain numbers,
 * and these on texts. Whatever does not fit comes back as nothing.
 */
#include "core/json.h"

#include <cmath>

#include "engine/text.h"

namespace omb {
namespace {

/// Looks only at brackets and quotes, so that a flood of brackets is refused before anything is built from
/// it.
bool isNestedTooDeep(std::string_view text) {
    // The scan stops once the depth reaches 33. A stray closing bracket can take the depth below
    // zero, but the parser refuses the text at that bracket.
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size() && depth <= deepestJsonNesting; ++index) {
        const char character = text[index];
        if (character == '"') inString = !inString;
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (inString && character == '\\') ++index;
        if (!inString && (character == '[' || character == '{')) ++depth;
        if (!inString && (character == ']' || character == '}')) --depth;
    }
    return depth > deepestJsonNesting;
}

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text) {
    if (isNestedTooDeep(text)) return std::nullopt;
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::optional<double> numberMember(const nlohmann::json& object, const std::string& key) {
    // On a value that is not an object, find returns end, so no check is needed first.
    const auto member = object.find(key);
    if (member != object.end() && member->is_number()) return member->get<double>();
    return parseNumber(textMember(object, key).value_or(""));
}

std::optional<double> numberMemberIn(const nlohmann::json& object, const std::string& key, double low,
                                     double high) {
    const auto number = numberMember(object, key);
    // A NaN fails both comparisons and so gives nothing.
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

std::optional<int> wholeMemberIn(const nlohmann::json& object, const std::string& key, int low, int high) {
    const auto number = numberMemberIn(object, key, low, high);
    // 3.0 passes as 3, while 3.5 gives nothing. The cast cannot overflow, since both bounds are
    // ints.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> textMember(const nlohmann::json& object, const std::string& key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace omb
