#include "editor/shared/level_list.h"

#include <algorithm>

#include "core/json.h"
#include "core/signed_request.h"
#include "engine/text.h"

namespace omb {
namespace {

const nlohmann::json& entriesOf(const nlohmann::json& answer) {
    return answer.contains("default") ? answer.at("default") : answer;
}

void collect(const nlohmann::json& answer, const std::string& member, std::vector<std::string>& list) {
    list.clear();
    if (!isLevelList(answer)) return;
    for (const nlohmann::json& entry : entriesOf(answer)) {
        const auto has = [&](const std::string& key) { return !textMember(entry, key).value_or("").empty(); };
        if (has("n") && has("url")) list.push_back(entry.at(member).get<std::string>());
    }
}

}  // namespace

std::string_view orderWord(std::string_view orderName) {
    const auto* order = std::ranges::find(listOrders, orderName, &ListOrder::name);
    return order == std::end(listOrders) ? "" : order->word;
}

bool isLevelList(const nlohmann::json& answer) {
    return entriesOf(answer).is_array();
}

bool isWithinBounds(const nlohmann::json& list) {
    const nlohmann::json& entries = entriesOf(list);
    return entries.size() <= mostListedLevels &&
           std::ranges::all_of(entries, [](const nlohmann::json& entry) {
               return textLength(textMember(entry, "n").value_or("")) <= longestLevelName &&
                      textMember(entry, "url").value_or("").size() <= longestId;
           });
}

void SHARED_levelList_GetLevelNames(const nlohmann::json& answer, std::vector<std::string>& list) {
    collect(answer, "n", list);
}

void SHARED_levelList_GetLevelURLS(const nlohmann::json& answer, std::vector<std::string>& list) {
    collect(answer, "url", list);
}

}  // namespace omb
