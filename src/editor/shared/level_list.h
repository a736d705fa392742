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

/// What is read of a list answer; a longer one is cut there, and shows the rows that came before the cut.
/// Some 55,000 levels of short names and ids fit, or 1,800 of the longest ids. The densest answer of this
/// size, of nothing but numbers, is read in well under a frame.
inline constexpr std::size_t mostListBytes = 2 << 20;

/// The rows of a list that can be shown: each has a name and an id that can be asked for.
struct LevelList {
    std::vector<std::string> names;
    std::vector<std::string> ids;
};

/// Empty for a name that is no order's.
std::string_view orderWord(std::string_view orderName);

/// Nothing for an answer that is not JSON, nested deeper than any answer that we expect, or no list: an
/// array, or an object with one under "default". An entry that lacks a name or an id, or whose id is longer
/// than `longestId`, is left out. Only what the rows keep is built. Of an answer that was `cut`, the entries
/// that end before the cut are kept, as long as what comes before it is JSON.
std::optional<LevelList> decodeLevelList(std::string_view answer, bool cut = false);

/// These replace the list.
void SHARED_levelList_GetLevelNames(const LevelList& answer, std::vector<std::string>& list);
void SHARED_levelList_GetLevelURLS(const LevelList& answer, std::vector<std::string>& list);

}  // namespace omb
