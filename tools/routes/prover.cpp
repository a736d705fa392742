/*
 * Puts a level through its tests by searching for runs and replaying what was found in the whole
 * game. Searches wind a Rehearsal back and forth, guided by distances surveyed in a calm copy of
 * the level, and proven() checks a route with replay() on a fresh game. finishRun() comes first,
 * since its result is the guide for perfectRun() and the presses that finishUnderOtherSeeds()
 * tries. Failures gather in `faults` and lesser matters in `remarks`, which grow over the life of
 * the Prover.
 */
#include "routes/prover.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "gameplay/piece_parents.h"
#include "routes/first_press.h"
#include "routes/prize_order.h"

namespace omb {
namespace {

constexpr int levelsPerWorld = 20;
constexpr int leastWorth = 20;
constexpr int mostWorth = 80;
// In rising order, as tryFirstPressAlone() counts from recordedSeed up to the last of them.
constexpr std::array otherSeeds{2, 3, 4};
/// How many routes with a narrow press are given up for another, beyond one for each effort.
constexpr std::size_t extraAttempts = 5;

/// Tried in turn.
constexpr std::array efforts{
    Effort{.stride = 4, .beat = 16, .visits = 10, .patience = 30'000},
    Effort{.stride = 3, .beat = 16, .visits = 16, .patience = 50'000, .bridgeCost = 60, .drift = 20},
    Effort{.stride = 2, .beat = 12, .visits = 24, .patience = 90'000, .bridgeCost = 20, .drift = 32},
};

std::string cellText(Vec2 position) {
    return fmt::format("{},{}", roundPixel(position.x / cellSize), roundPixel(position.y / cellSize));
}

}  // namespace

// Levels 1 to 20 want 6 frames, 21 to 40 want 5 and 41 to 60 want 4. From level 61 on, at()
// throws.
int stretchWanted(int level) {
    constexpr std::array byWorld{6, 5, 4};
    return byWorld.at((level - 1) / levelsPerWorld);
}

// survey_ is built from calm_, and members are set up in the order of their declaration, so calm_
// has to stay declared before it.
Prover::Prover(const BakedLevel& level, int patience)
    : map_{level.number, level.mapText()},
      goals_(level),
      patience_(patience),
      calm_(map_, goals_, recordedSeed, Rehearsal::Mood::calm),
      survey_(calm_),
      rehearsal_(map_, goals_, recordedSeed) {}

// Searches until a route's narrowest press is wide enough or the attempts run out. Each finished
// route adds its narrow presses to the pitfalls, which the next search is given so that it can
// look for another way. A route that is too narrow is still kept if it is the best so far.
ProvenRun Prover::finishRun() {
    const int wanted = stretchWanted(map_.number);
    Quest quest{.way = goals_.via, .stretch = wanted};
    Route best;
    int bestWidth = 0;
    // Returns whether the route finished, not whether it was wide enough. It changes `best`,
    // `bestWidth` and the quest's pitfalls as it goes.
    const auto consider = [&](Route route) {
        if (!route.finished) {
            // Of unfinished routes the furthest is kept, and the later one of equals; it never
            // displaces a finished one.
            if (!best.finished && route.stage >= best.stage) best = route;
            return false;
        }
        route.presses = polished(rehearsal_, route.presses, wanted);
        const std::vector<Stretch> stretches = stretchesOf(rehearsal_, route.presses);
        for (std::size_t index = 0; index < stretches.size(); ++index) {
            if (stretches[index].width() < wanted)
                quest.pitfalls.push_back({stretches[index].position, route.presses[index].key});
        }
        if (narrowest(stretches) > bestWidth) {
            best = route;
            bestWidth = narrowest(stretches);
        }
        return true;
    };

    std::size_t effort = 0;
    for (std::size_t attempt = 0; attempt < efforts.size() + extraAttempts && bestWidth < wanted; ++attempt) {
        // A finished route keeps the same effort and goes round again with the new pitfalls. Only
        // when the wanted stretch yields no route is it dropped for one search, and the effort
        // raised.
        if (consider(search(rehearsal_, quest, effort))) continue;
        // Any route at all shows the designer where it is tight, and centring its presses may even mend it.
        consider(search(rehearsal_, {.way = quest.way, .pitfalls = quest.pitfalls}, effort));
        // Stopping here matters, as search() would throw for an effort beyond the last.
        if (++effort == efforts.size()) break;
    }

    if (!best.finished) faults.push_back("finish: " + whereStuck(quest, best));
    ProvenRun finish = proven(best);
    if (finish.outcome.finished) checkStretches(finish);
    return finish;
}

// Measures the final presses and reports each that is too narrow. The tightest one is then put to
// the test in the whole game, to see that the measured stretch holds there too.
void Prover::checkStretches(ProvenRun& finish) {
    const Presses& presses = finish.run.presses;
    const int wanted = stretchWanted(map_.number);
    finish.stretches = stretchesOf(rehearsal_, presses);
    for (std::size_t index = 0; index < presses.size(); ++index) {
        const Stretch& stretch = finish.stretches[index];
        if (stretch.width() >= wanted) continue;
        faults.push_back(
            fmt::format("finish: the {} at {} (frame {}) works over {} frames, and {} are wanted",
                        presses[index].key == jumpKey ? "jump" : "dash", cellText(stretch.position),
                        presses[index].frame, stretch.width(), wanted));
    }

    const auto tightest = std::ranges::min_element(finish.stretches, {}, &Stretch::width);
    // Without presses this is 0, as is the index of the first press, so neither goes on to the
    // test below.
    const auto index = static_cast<std::size_t>(tightest - finish.stretches.begin());
    if (index > 0) {
        // Replays the run with the press at both ends of its stretch: with 2 frames early and 3
        // late, it is moved by -2 and by +3. The returned runs are not needed, since proven()
        // itself adds the fault when the game disagrees.
        for (const int shift : {-tightest->early, tightest->late})
            proven({.presses = withMoved(presses, index, shift), .finished = true});
    }
}

// Makes two orders of the prizes, one along a guide and one shortened from it, and searches them
// with growing effort until a route finishes. Being hurt is allowed only in later attempts, and
// the mended ones start from the best failure so far.
ProvenRun Prover::perfectRun(const ProvenRun& finish) {
    Route guide{finish.run.presses, finish.outcome.frames};
    if (!goals_.tour.empty()) {
        const Quest tour{.way = goals_.tour, .mayBeHurt = true};
        // A tour that does not finish still serves as the guide, as far as it got.
        guide = search(rehearsal_, tour, 0);
        if (!guide.finished) guide = search(rehearsal_, tour, 1);
        if (!guide.finished) remarks.push_back("tour: " + whereStuck(tour, guide));
    }
    const std::vector<int> along = orderAlong(rehearsal_, survey_, guide, reachablePrizes());
    const std::vector<int> shortest = shortened(survey_, along);
    const bool hinted = !goals_.tour.empty();

    enum Order { first, second, mended };
    struct Attempt {
        Order order;
        std::size_t effort;
        bool mayBeHurt;
    };
    // The two equal rows do not repeat a search: each mended attempt starts from the best quest at
    // that moment, and `tried` rules out moves around the places where it got stuck before.
    constexpr Attempt attempts[] = {{first, 0, false}, {second, 1, false}, {first, 1, true},
                                    {mended, 0, true}, {mended, 1, true},  {mended, 1, true},
                                    {second, 2, true}};
    Route best;
    Quest bestQuest;
    std::set<std::pair<int, int>> tried;
    for (const auto& [order, effort, mayBeHurt] : attempts) {
        // With a tour, the first order is the one along the guide and the second the shortened
        // one; without a tour it is the other way round.
        Quest quest{.way = (order == first) == hinted ? along : shortest, .mayBeHurt = mayBeHurt};
        if (order == mended) quest.way = broughtForward(survey_, bestQuest.way, best.stage, tried);
        Route route = search(rehearsal_, quest, effort);
        // Once hurt is allowed, a chest that stops the search is given up and the search repeated
        // at the same effort. Coins are not dropped like this.
        while (!route.finished && mayBeHurt && goals_.all[quest.way[route.stage]].kind == Goal::Kind::chest) {
            quest.way.erase(quest.way.begin() + route.stage);
            route = search(rehearsal_, quest, effort);
        }
        // The route and its quest are replaced together, because route.stage is an index into that
        // quest's way. A tie goes to the later attempt.
        if (route.finished || route.stage >= best.stage) std::tie(best, bestQuest) = std::pair{route, quest};
        if (route.finished) break;
    }

    if (!best.finished) faults.push_back("perfect: " + whereStuck(bestQuest, best));
    ProvenRun perfect = proven(best);
    // An unfinished run has coins left simply because it was cut short, so the checks below would
    // say nothing new.
    if (!best.finished) return perfect;
    if (perfect.outcome.coinsLeft > 0) {
        faults.push_back(fmt::format("perfect: coins left: {}", perfect.outcome.coinsLeft));
    } else if (perfect.outcome.worth < leastWorth || perfect.outcome.worth > mostWorth) {
        faults.push_back(fmt::format("the coins are worth {}, and should be worth {} to {}",
                                     perfect.outcome.worth, leastWorth, mostWorth));
    }
    if (perfect.outcome.chestsLeft > 0) remarks.emplace_back("the perfect run leaves a chest shut");
    if (perfect.outcome.heartsLost > 0) remarks.emplace_back("the perfect run loses a heart");
    return perfect;
}

// Leaves out prizes that the calm survey cannot reach, with a remark for each. A coin dropped here
// still becomes a fault if the perfect run finishes, since the replay counts it as left.
std::vector<int> Prover::reachablePrizes() {
    std::vector<int> prizes = goals_.prizes();
    std::erase_if(prizes, [&](int prize) {
        const Goal& goal = goals_.all[prize];
        if (survey_.reaches(prize)) return false;
        remarks.push_back(goal.name() + " seems out of reach, and is not sought");
        return true;
    });
    return prizes;
}

// Tries the same presses first and accepts them only if he finishes unhurt. Otherwise it searches
// afresh under that seed, and the last effort alone may cost a heart.
void Prover::finishUnderOtherSeeds(const ProvenRun& finish) {
    for (const int seed : otherSeeds) {
        Rehearsal other(map_, goals_, seed);
        other.play(finish.run.presses, finish.outcome.frames);
        Route route{.presses = finish.run.presses, .finished = other.knight().finished && !other.wasHurt()};
        Quest quest{.way = goals_.via};
        for (std::size_t effort = 0; effort < efforts.size() && !route.finished; ++effort) {
            quest.mayBeHurt = effort + 1 == efforts.size();
            route = search(other, quest, effort);
        }
        if (!route.finished) {
            faults.push_back(fmt::format("seed {}: {}", seed, whereStuck(quest, route)));
        } else if (proven(route, seed).outcome.heartsLost > 0) {
            remarks.push_back(fmt::format("under seed {} he loses a heart", seed));
        }
    }
}

void Prover::tryFirstPressAlone() {
    // The calm level is asked first, so that the trial under each seed is made only where it could
    // succeed. One seed that finishes is enough for the fault.
    if (!mayFinishByItself(calm_)) return;
    for (int seed = recordedSeed; seed <= otherSeeds.back(); ++seed) {
        Rehearsal other(map_, goals_, seed);
        if (const std::optional<Press> press = finishingFirstPress(other)) {
            faults.push_back(fmt::format("the first press alone finishes: {} at frame {}, under seed {}",
                                         press->key == Key::left ? "left" : "right", press->frame, seed));
            return;
        }
    }
}

// The quest is a copy, so the effort set here does not reach the caller's. With a patience_ of 3,
// the first effort's 30,000 becomes 90,000.
Route Prover::search(Rehearsal& rehearsal, Quest quest, std::size_t attempt) {
    quest.effort = efforts.at(attempt);
    quest.effort.patience *= patience_;
    return searchRoute(rehearsal, survey_, quest);
}

ProvenRun Prover::proven(const Route& route, int seed) {
    const RecordedRun run{seed, route.presses};
    // An unfinished route is replayed for just its own frames, so that the trail ends where the
    // search did. A finished one may run to replay()'s own limit.
    const Outcome outcome = replay(map_, run, route.finished ? std::nullopt : std::optional{route.frames});
    // Disagreement either way is a fault, as the search relies on a rewound Rehearsal behaving
    // like a fresh game.
    if (outcome.finished != route.finished)
        faults.emplace_back("the whole game does not bear the search out: some state is not wound back");
    return {run, outcome};
}

// Only for an unfinished route, whose stage is the index of the first goal not reached. The causes
// are tried from the most basic on: the goal cannot be reached at all, it cannot be reached from
// the goal before, or the search merely failed.
std::string Prover::whereStuck(const Quest& quest, const Route& route) {
    const int goal = quest.way[route.stage];
    const std::string name = goals_.all[goal].name();
    if (!survey_.reaches(goal)) return name + " is out of reach, even without enemies and moving traps";
    const int last = route.stage > 0 ? quest.way[route.stage - 1] : goal;
    if (survey_.between(last, goal) >= Survey::unreachable && last != goal)
        return fmt::format("no way leads from {} to {}", goals_.all[last].name(), name);

    return fmt::format("{} was never reached{}; the best try ends at {}", name,
                       route.stage > 0 ? " after " + goals_.all[last].name() : "", cellText(route.end));
}

}  // namespace omb
