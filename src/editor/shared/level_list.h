// The list of shared levels, as the download server gives it.
#pragma once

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

/// Empty for a name that is no order's.
std::string_view orderWord(std::string_view orderName);

/// Whether the answer is an array, or an object with one under "default".
bool isLevelList(const nlohmann::json& answer);

/// These replace the list. Both leave out an entry that lacks a name or an id, so the two stay in step.
void SHARED_levelList_GetLevelNames(const nlohmann::json& answer, std::vector<std::string>& list);
void SHARED_levelList_GetLevelURLS(const nlohmann::json& answer, std::vector<std::string>& list);

}  // namespace omb
