/*
 * Plays the level server in memory: it checks signed requests, keeps accounts and shared levels,
 * and answers with JSON or a short status word. A request passes through verify(), which yields
 * its fields only if the signature fits, and then through answer(), which relies on those fields
 * being present. A player's first request has to be "play", since that creates the account and
 * replies with the id that the other servlets expect. Reward scores are worked out from the levels
 * at each "play".
 */
#include "server/level_service.h"

#include <md5.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace omb {
namespace {

constexpr const char* accepted = "OK";
constexpr const char* refused = "KO";
constexpr int pointsForLike = 5;
constexpr std::size_t firstAccountId = 1001;

/// The keys in the order in which they are signed, which the JSON object does not keep.
const std::map<std::string_view, std::vector<std::string>> signedKeys = {
    {"play", {"p", "n", "d"}}, {"save", {"p", "sh", "am", "he", "co", "ge", "le", "d"}},
    {"vote", {"p", "m", "v"}}, {"played", {"p", "m"}},
    {"finished", {"p", "m"}},  {"share", {"p", "n", "r"}},
};

std::string signature(const std::string& text) {
    // Room for 32 hexadecimal digits and the closing zero; MD5Data returns this array, which
    // becomes the string.
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits);
}

std::string sortingName(const SharedLevel& level) {
    std::string name = level.name;
    // The cast matters for bytes above 127, as in é: where char is signed they are negative, which
    // tolower() does not accept.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

auto approval(const SharedLevel& level) {
    // Signed sizes let the result fall below zero: one like and three dislikes give -2.
    return std::ssize(level.likedBy) - std::ssize(level.dislikedBy);
}

bool vote(SharedLevel& level, const std::string& voter, std::string_view verdict) {
    if (verdict != "yes" && verdict != "no") return false;
    // One vote per level and voter, whichever way it went; it cannot be changed later.
    if (level.likedBy.contains(voter) || level.dislikedBy.contains(voter)) return false;
    (verdict == "yes" ? level.likedBy : level.dislikedBy).insert(voter);
    return true;
}

}  // namespace

std::optional<Fields> LevelService::verify(std::string_view servlet, std::string_view body) const {
    const auto keys = signedKeys.find(servlet);
    if (keys == signedKeys.end() || !body.starts_with("u=")) return std::nullopt;
    // The false turns exceptions off: malformed text gives a discarded value, whose size of 1
    // fails the next check.
    const auto object = nlohmann::json::parse(body.substr(2), nullptr, false);
    // The signed keys and "h", nothing else: "play" needs exactly p, n, d and h, so no unsigned
    // extra gets through.
    if (object.size() != keys->second.size() + 1) return std::nullopt;

    Fields fields;
    std::string signedText;
    for (const std::string& key : keys->second) {
        if (!object.contains(key) || !object[key].is_string()) return std::nullopt;
        fields[key] = object[key];
        // Keys and values run together in signing order. For "played" with p = 1001 and m = L1 the
        // text is p1001mL1, and the salt follows it.
        signedText += key + fields[key];
    }
    if (!object.contains("h") || object["h"] != signature(signedText + salt)) return std::nullopt;
    return fields;
}

std::string LevelService::answer(std::string_view servlet, const Fields& fields) {
    if (servlet == "play") return play(fields);

    // Here "p" is the account's id, whereas "play" above takes the player's own id under the same
    // key.
    const auto account = std::ranges::find(accounts, fields.at("p"), &Account::id);
    if (account == accounts.end()) return refused;
    if (servlet == "share") return share(*account, fields);
    if (servlet == "save") {
        account->backup = fields;
        // Without "p", the backup holds only what "play" may copy into its reply. Each save
        // replaces the previous one whole.
        account->backup.erase("p");
        return accepted;
    }

    // The servlets left are "vote", "played" and "finished", which all carry "m". Plays and
    // finishes go into sets, so a repeat by the same account changes nothing.
    SharedLevel* level = findLevel(fields.at("m"));
    if (!level) return refused;
    if (servlet == "vote") return vote(*level, account->id, fields.at("v")) ? accepted : refused;
    (servlet == "played" ? level->playedBy : level->finishedBy).insert(account->id);
    return accepted;
}

std::string LevelService::play(const Fields& fields) {
    if (fields.at("p").empty()) return refused;
    Account& account = accountOf(fields.at("p"));
    account.name = fields.at("n");

    nlohmann::json reply = {{"i", account.id}, {"r", rewardScore(account)}};
    // Zeros first, so that a player without a backup still gets each key; a backup then overwrites
    // them with its strings.
    for (const char* key : {"co", "ge", "le", "sh", "he", "am", "d"}) reply[key] = 0;
    for (const auto& [key, value] : account.backup) reply[key] = value;
    return reply.dump();
}

std::string LevelService::share(const Account& author, const Fields& fields) {
    if (!fields.at("r").starts_with("#ROOM_SIZE,")) return refused;
    const std::string& name = fields.at("n");
    // Names are compared exactly, so Cave and cave can both be shared.
    if (name.empty() || std::ranges::count(levels, name, &SharedLevel::name) > 0) return "WRONGNAME";
    addLevel(name, fields.at("r"), author.id);
    return accepted;
}

std::optional<std::string> LevelService::list(std::string_view order) {
    // Newest first, since levels are appended. The stable sorts below keep this order among
    // equals, so of two levels with the same approval the newer one leads.
    std::vector<SharedLevel> sorted{levels.rbegin(), levels.rend()};
    if (order == "best") {
        std::ranges::stable_sort(sorted, std::greater{}, approval);
    } else if (order == "alphabetical") {
        std::ranges::stable_sort(sorted, {}, sortingName);
    } else if (order == "random") {
        // Shuffles from the end: each place trades with a random one at or before it, and a trade
        // with itself is skipped.
        for (int last = static_cast<int>(sorted.size()) - 1; last > 0; --last) {
            if (const int other = random_.whole(0, last); other != last)
                std::swap(sorted[last], sorted[other]);
        }
    } else if (order != "recent") {
        return std::nullopt;
    }

    auto entries = nlohmann::json::array();
    for (const SharedLevel& level : sorted) entries.push_back({{"n", level.name}, {"url", level.id}});
    return entries.dump();
}

SharedLevel* LevelService::findLevel(std::string_view id) {
    const auto level = std::ranges::find(levels, id, &SharedLevel::id);
    return level == levels.end() ? nullptr : &*level;
}

SharedLevel& LevelService::addLevel(std::string name, std::string map, std::string author) {
    // Numbered from the count before the append, so the first level is L1. The ids stay unique as
    // long as no level is removed.
    levels.push_back(
        {"L" + std::to_string(levels.size() + 1), std::move(name), std::move(map), std::move(author)});
    return levels.back();
}

Account& LevelService::accountOf(const std::string& playerId) {
    const auto known = std::ranges::find(accounts, playerId, &Account::playerId);
    if (known != accounts.end()) return *known;
    // The first account gets 1001, the next 1002. The player's id is kept beside it, so that a
    // later "play" finds the same account.
    accounts.push_back({std::to_string(firstAccountId + accounts.size()), playerId});
    return accounts.back();
}

int LevelService::rewardScore(const Account& account) const {
    // Leaves the author out: count() is 1 if the account is in the set and 0 if not.
    const auto others = [&](const std::set<std::string>& ids) {
        return static_cast<int>(ids.size() - ids.count(account.id));
    };
    int score = account.grantedScore;
    for (const SharedLevel& level : levels) {
        // A level finished by its author and two others, and liked by two others, adds 2 + 5 * 2 =
        // 12.
        if (level.author == account.id)
            score += others(level.finishedBy) + pointsForLike * others(level.likedBy);
    }
    return score;
}

}  // namespace omb
