// Accounts, backups, shared levels and votes, in memory. docs/web.md gives the requests and the answers.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace omb {

/// The pairs of a signed request, without the signature.
using Fields = std::map<std::string, std::string>;

struct Account {
    std::string id;
    std::string playerId;
    std::string name;
    /// What the last "save" held; empty before the first.
    Fields backup;
    /// Added to what the account's levels have earned.
    int grantedScore = 0;
};

struct SharedLevel {
    std::string id;
    std::string name;
    std::string map;
    /// This and the following hold account ids.
    std::string author;
    std::set<std::string> playedBy;
    std::set<std::string> finishedBy;
    std::set<std::string> likedBy;
    std::set<std::string> dislikedBy;
};

class LevelService {
public:
    std::string salt;
    std::vector<Account> accounts;
    /// Oldest first.
    std::vector<SharedLevel> levels;

    /// Nothing unless the body holds exactly the servlet's keys, rightly signed.
    std::optional<Fields> verify(std::string_view servlet, std::string_view body) const;
    /// Carries out a request that has been verified.
    std::string answer(std::string_view servlet, const Fields& fields);

    /// A JSON array in the order "recent", "best", "alphabetical" or "random"; nothing for another word.
    std::optional<std::string> list(std::string_view order);
    /// Null when there is none.
    SharedLevel* findLevel(std::string_view id);
    SharedLevel& addLevel(std::string name, std::string map, std::string author = {});

    /// The player's account, which is opened if need be.
    Account& accountOf(const std::string& playerId);
    /// A point for every other player who has finished one of the account's levels, and five for a yes vote.
    int rewardScore(const Account& account) const;

private:
    std::string play(const Fields& fields);
    std::string share(const Account& author, const Fields& fields);

    Random random_;
};

}  // namespace omb
