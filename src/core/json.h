// Reading JSON that comes from outside, and so may be anything.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace omb {

/// No answer that we expect is nested deeper than this.
inline constexpr int deepestJsonNesting = 32;

/// Nothing for a text that is not JSON, or is nested deeper than `deepestJsonNesting`.
std::optional<nlohmann::json> parseJson(std::string_view text);

/// The member as a number, when it is one or the text of one. `object` need not be an object.
std::optional<double> numberMember(const nlohmann::json& object, const std::string& key);
/// The same, when it also lies from `low` to `high`, both included.
std::optional<double> numberMemberIn(const nlohmann::json& object, const std::string& key, double low,
                                     double high);
std::optional<int> wholeMemberIn(const nlohmann::json& object, const std::string& key, int low, int high);
/// The member, when it is a text.
std::optional<std::string> textMember(const nlohmann::json& object, const std::string& key);

}  // namespace omb
