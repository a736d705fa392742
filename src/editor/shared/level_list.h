// The list of shared levels, as the download server gives it.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace omb {

struct ListOrder {
    std::string_view name;
    /// What the server calls it.
    std::string_view word;
    std::string_view buttonClass;
    std::string_view captionKey;
};

inline constexpr ListOrder listOrders[] = {
    {"MostRecent", "recent", "btn_mostRecent", "levSel1"},
    {"BestOnes", "best", "btn_bestOnes", "levSel2"},
    {"Alphabetical", "alphabetical", "btn_alphabetical", "levSel3"},
    {"Random", "random", "btn_random", "levSel4"},
};

/// What a list from a real server holds at most. A name is counted in characters, and the level service takes
/// none of more than 18; an id is counted in bytes.
inline constexpr std::size_t mostListedLevels = 500;
inline constexpr std::size_t longestLevelName = 64;
/// Room for each entry's longest name and id, with many of their characters escaped, and for a member or two
/// besides. The densest answer of this size still takes only part of a frame.
inline constexpr std::size_t mostListBytes = mostListedLevels * 512;

/// Empty for a name that is no order's.
std::string_view orderWord(std::string_view orderName);

/// Whether the answer is an array, or an object with one under "default".
bool isLevelList(const nlohmann::json& answer);
/// Whether a level list holds no more entries than `mostListedLevels`, and no name or id longer than the
/// longest.
bool isWithinBounds(const nlohmann::json& list);

/// These replace the list. Both leave out an entry that lacks a name or an id, so the two stay in step.
void SHARED_levelList_GetLevelNames(const nlohmann::json& answer, std::vector<std::string>& list);
void SHARED_levelList_GetLevelURLS(const nlohmann::json& answer, std::vector<std::string>& list);

}  // namespace omb
