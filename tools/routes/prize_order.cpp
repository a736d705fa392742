/*
 * Works out and rearranges the order in which goals are visited, using the survey's distances as
 * the cost of each leg. orderAlong() makes a first way from a guide run, shortened() moves goals
 * while that clearly saves distance, and broughtForward() moves the goal at which a search got
 * stuck to an earlier place. The last two take out a run of neighbouring goals, price each place
 * with Legs::detour() and put the run back. They keep the last goal of the way, the door, where it
 * is.
 */
#include "routes/prize_order.h"

#include <algorithm>
#include <map>

namespace omb {
namespace {

/// In frames and presses.
constexpr int asGoodAsNearest = 30;
// A move must save more than this to be made, so near ties do not shuffle the way.
constexpr int clearGain = 30;
// A goal less than this far behind the stuck one moves along with it.
constexpr int closeBehind = 40;
constexpr int longestMove = 12;
/// Stands for the start, before the first goal of a way.
constexpr int start = -1;

// Remembers the distances between goals, as the loops here ask for the same legs again and again;
// -1 marks a leg not yet asked for. Legs from the start go straight to the survey.
class Legs {
public:
    explicit Legs(const Survey& survey) : survey_(survey), known_(Goals::most * Goals::most, -1) {}

    int operator()(int from, int to) {
        if (from == start) return survey_.distance(0, to);
        int& leg = known_[from * Goals::most + to];
        if (leg < 0) leg = survey_.between(from, to);
        return leg;
    }

    /// What it adds to the way to put the run from `first` to `last` before the goal at `place`.
    int detour(const std::vector<int>& way, int place, int first, int last) {
        // The run must already be out of `way`, and `place` must be a goal in it. Legs inside the
        // run are the same wherever it goes, so they are left out. With 40 to the first, 50 from
        // the last and 60 for the leg that is replaced, the detour is 30.
        const int before = place > 0 ? way[place - 1] : start;
        return (*this)(before, first) + (*this)(last, way[place]) - (*this)(before, way[place]);
    }

private:
    const Survey& survey_;
    std::vector<int> known_;
};

std::vector<int> takeOut(std::vector<int>& way, int from, int count) {
    std::vector<int> run(way.begin() + from, way.begin() + from + count);
    way.erase(way.begin() + from, way.begin() + from + count);
    return run;
}

}  // namespace

std::vector<int> orderAlong(Rehearsal& rehearsal, const Survey& survey, const Route& guide,
                            std::vector<int> prizes) {
    // One entry for each frame count, beginning with the start. Where the survey knows no place
    // for the knight, the last known one is repeated.
    std::vector<int> places{0};
    for (rehearsal.restore(rehearsal.start()); !rehearsal.isOver() && rehearsal.frame() < guide.frames;) {
        rehearsal.play(guide.presses, rehearsal.frame() + 1, false);
        const int place = survey.placeOf(rehearsal.knight());
        places.push_back(place == Survey::nowhere ? places.back() : place);
    }

    prizes.push_back(Goals::key);
    std::map<int, std::pair<std::ptrdiff_t, int>> turnOff;
    for (const int goal : prizes) {
        const auto away = [&](int place) { return survey.distance(place, goal); };
        const int nearest = away(std::ranges::min(places, {}, away));
        // Takes the first pass that is nearly as good as the nearest. If the guide comes within
        // 100 at frame 900 but within 125 at frame 200, frame 200 wins, and the next line looks
        // for the closest point in the 30 frames from there.
        auto at =
            std::ranges::find_if(places, [&](int place) { return away(place) <= nearest + asGoodAsNearest; });
        at = std::ranges::min_element(at, at + std::min<std::ptrdiff_t>(asGoodAsNearest, places.end() - at),
                                      {}, away);
        // Distance delays a prize by at most 30 frames: one reached at frame 100 sorts at 100,
        // while one passed at frame 90 from 50 away sorts at 120 and comes later.
        turnOff[goal] = {at - places.begin() + std::min(away(*at), asGoodAsNearest), away(*at)};
    }
    std::ranges::stable_sort(prizes, {}, [&](int goal) { return turnOff[goal]; });
    prizes.push_back(Goals::door);
    return prizes;
}

std::vector<int> shortened(const Survey& survey, std::vector<int> way) {
    Legs legs(survey);
    // The flag is cleared as each pass begins, so the loop ends after a pass without a move. It
    // must end, as each move shortens the way by more than clearGain.
    for (bool gained = true; std::exchange(gained, false);) {
        for (int count = 1; count <= longestMove; ++count) {
            for (int from = 0; from + count < std::ssize(way); ++from) {
                const std::vector<int> run = takeOut(way, from, count);
                int best = from;
                // With the run taken out, `from` is the place it came from, so this is its present
                // cost less the gain that is asked for. At a cost of 100, a place costing 70 is
                // refused and one costing 69 is taken.
                int least = legs.detour(way, from, run.front(), run.back()) - clearGain;
                for (int place = 0; place < std::ssize(way); ++place) {
                    const int detour = legs.detour(way, place, run.front(), run.back());
                    if (detour >= least) continue;
                    least = detour;
                    best = place;
                    gained = true;
                }
                way.insert(way.begin() + best, run.begin(), run.end());
            }
        }
    }
    return way;
}

std::vector<int> broughtForward(const Survey& survey, std::vector<int> way, int stuck,
                                std::set<std::pair<int, int>>& tried) {
    constexpr int neighbours = 2;
    Legs legs(survey);
    // The door stays last, so when it is out of reach the goal before it takes the blame.
    stuck = std::min(stuck, static_cast<int>(way.size()) - 2);
    int count = 1;
    // Stops while at least one goal remains behind the run, so the door is not taken along and
    // way[stuck] still exists after takeOut().
    while (stuck + count + 1 < std::ssize(way) && count < longestMove &&
           legs(way[stuck + count - 1], way[stuck + count]) < closeBehind)
        ++count;

    const std::vector<int> run = takeOut(way, stuck, count);
    const auto ruleOutAround = [&](int place) {
        for (int near = std::max(place - neighbours, 0); near <= place + neighbours && near < std::ssize(way);
             ++near)
            tried.emplace(run.front(), way[near]);
    };
    // Bars the run's first goal from going before the goals within two places of here, now and in
    // later calls with the same `tried`. Stuck at 7, it can go no later than place 4.
    ruleOutAround(stuck);
    int best = stuck;
    // Detours of half Survey::unreachable or more are refused. If no place qualifies, the run goes
    // back where it was and the way comes out unchanged.
    int least = Survey::unreachable / 2;
    for (int place = 0; place < stuck; ++place) {
        const int detour = legs.detour(way, place, run.front(), run.back());
        if (detour >= least || tried.contains({run.front(), way[place]})) continue;
        least = detour;
        best = place;
    }
    way.insert(way.begin() + best, run.begin(), run.end());
    return way;
}

}  // namespace omb
