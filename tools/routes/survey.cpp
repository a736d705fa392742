/*
 * Builds a map of places joined by links, then works out how far each place is from each goal.
 * explore() spreads out breadth first from the start, trying every choice for one stride and
 * noting a link for each that he survives. measure() then follows the links backwards from every
 * goal, and must come last because it sizes its tables by the number of places found.
 */
#include "routes/survey.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <unordered_set>

#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr int stride = 4;
constexpr int grain = 8;
constexpr int hurtCost = 200;
/// How often a pose is tried again because the pieces near it have changed.
constexpr int mostVersions = 3;

// The top of a jump is part of its place, or a low jump would pass for a higher one through the same cell.
Hash placeKey(const KnightState& knight) {
    constexpr double gravity = 0.4;
    constexpr double fastFall = 3;
    // Going up at 8 a frame, he still rises 64 / 0.8 = 80 pixels, so from y 400 the top is at 320.
    // Adding cellSize below keeps such values apart from the small numbers for standing and
    // falling.
    const double top = knight.exact.y - knight.jumpStr * knight.jumpStr / (2 * gravity);
    const int flight = knight.onGround()    ? 0
                       : knight.jumpStr < 0 ? cellSize + roundPixel(top / grain)
                                            : 1 + 2 * knight.jumping + (knight.jumpStr > fastFall);
    return mixed(0, {roundPixel(knight.exact.x) / cellSize, roundPixel(knight.exact.y) / cellSize, knight.dir,
                     flight, knight.moving});
}

// Only changes to pieces within three cells of him make a pose worth trying again.
Box around(const KnightState& knight) {
    constexpr int reach = 3 * cellSize;
    const Box pixel = pixelAt(knight.exact);
    return {pixel.left - reach, pixel.top - reach, pixel.right + reach, pixel.bottom + reach};
}

template <class T>
void sortUnique(std::vector<T>& items) {
    std::ranges::sort(items);
    items.erase(std::unique(items.begin(), items.end()), items.end());
}

}  // namespace

Survey::Survey(Rehearsal& calm) : touches_(calm.goals().all.size()) {
    std::vector<Link> links;
    explore(calm, false, links);
    // Whoever gets across first has burnt the bridge, and would never find the way back that another could.
    if (calm.pieces().hasBridges()) explore(calm, true, links);
    measure(std::move(links));
}

int Survey::placeOf(const KnightState& knight) const {
    const auto found = places_.find(placeKey(knight));
    return found == places_.end() ? nowhere : found->second;
}

int Survey::between(int from, int to) const {
    // Starts from where he is after each link that touches the first goal, and stays unreachable
    // if no link does.
    int least = unreachable;
    for (const Link& touch : touches_[from]) least = std::min(least, distance(touch.to, to));
    return least;
}

int Survey::addPlace(const KnightState& knight) {
    // Numbers run from 0 without gaps, so they can index the vectors in measure(). A place already
    // known keeps its number.
    return places_.try_emplace(placeKey(knight), places_.size()).first->second;
}

void Survey::explore(Rehearsal& calm, bool bridgesLast, std::vector<Link>& links) {
    std::unordered_set<Hash> seen;
    std::unordered_map<Hash, int> versions;
    for (std::deque<Moment> waiting{calm.start()}; !waiting.empty(); waiting.pop_front()) {
        // The reference outlasts the push_back below, as a deque doesn't move its elements when it
        // grows at the end.
        Moment& before = waiting.front();
        // Otherwise a link would also be credited with goals touched on the way to its start.
        before.touched.reset();
        if (bridgesLast) calm.pieces().mendBridges(before.pieces);
        const int from = addPlace(before.knight);
        for (const Choice choice : choicesOf(before.knight)) {
            calm.restore(before);
            calm.advance(choice, stride);
            const KnightState knight = calm.knight();
            if (!knight.alive) continue;

            const int cost = stride + (choice ? pressCost : 0) + (calm.wasHurt() ? hurtCost : 0);
            // Noted before the pose is checked, because a new way into a known pose is still a
            // link. A stride with a press that hurts him costs 4 + 20 + 200 = 224.
            const Link& link = links.emplace_back(Link{from, addPlace(knight), cost});
            for (std::size_t goal = 0; calm.touched().any() && goal < touches_.size(); ++goal) {
                if (calm.touched()[goal]) touches_[goal].push_back(link);
            }

            const Hash pose = poseOf(knight, grain);
            int& count = versions[pose];
            // A pose is followed up at most three times, and only when the nearby pieces differ
            // from the times before.
            if (count == mostVersions || !seen.insert(pose ^ calm.pieces().changes(around(knight))).second)
                continue;
            ++count;
            waiting.push_back(calm.save());
        }
    }
}

void Survey::measure(std::vector<Link> links) {
    sortUnique(links);
    std::vector<std::vector<Link>> into(places_.size());
    for (const Link& link : links) into[link.to].push_back(link);

    for (std::vector<Link>& touches : touches_) {
        sortUnique(touches);
        std::vector<int>& distances = distances_.emplace_back(places_.size(), unreachable);
        std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> nearest;
        // If a link from A to B costs 24 and touches the goal, A is at 24, and a link from C to A
        // costing 4 puts C at 28. Sums of 20000 or more are never stored.
        const auto offer = [&](const Link& link, int beyond) {
            if (beyond + link.cost >= distances[link.from]) return;
            distances[link.from] = beyond + link.cost;
            nearest.emplace(distances[link.from], link.from);
        };
        for (const Link& touch : touches) offer(touch, 0);
        while (!nearest.empty()) {
            const auto [reach, place] = nearest.top();
            nearest.pop();
            // A shorter way was found after this entry was queued, and the place has been or will
            // be handled with that.
            if (reach > distances[place]) continue;
            for (const Link& link : into[place]) offer(link, reach);
        }
    }
}

}  // namespace omb
