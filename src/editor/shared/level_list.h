// The list of shared levels, as the download server gives it.
#pragma once

#include <cstddef>
#include <optional>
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

/// The rows that a list keeps, in the order served; the entries after them are left out. A row's number
/// stands before its name, in room enough for three digits; a fourth would run into the name.
inline constexpr std::size_t mostListedLevels = 999;
/// A longer answer has failed. The densest list of this size, which keeps no row and so is read to its end,
/// is read in well under half a frame, even on a busy machine. A list whose entries carry a great deal
/// besides a name and an id still fits, and so do the longest names and ids in every one of several hundred
/// entries.
inline constexpr std::size_t mostListBytes = 1 << 20;

/// The rows of a list that can be shown: each has a name and an id that can be asked for, and there are no
/// more than `mostListedLevels`.
struct LevelList {
    std::vector<std::string> names;
    std::vector<std::string> ids;
};

/// Empty for a name that is no order's.
std::string_view orderWord(std::string_view orderName);

/// Nothing for an answer that is not JSON, nested deeper than any answer that we expect, or no list: an
/// array, or an object with one under "default". An entry that lacks a name or an id, or whose id is longer
/// than `longestId`, is left out. Only what the rows keep is built, and the answer is read no further than
/// the last row kept.
std::optional<LevelList> decodeLevelList(std::string_view answer);

/// These replace the list.
void SHARED_levelList_GetLevelNames(const LevelList& answer, std::vector<std::string>& list);
void SHARED_levelList_GetLevelURLS(const LevelList& answer, std::vector<std::string>& list);

}  // namespace omb
