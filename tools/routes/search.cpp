/*
 * Looks for a route by growing a tree of steps, each a saved moment that points back to the step
 * it came from. run() takes the cheapest candidate of some stage, follow() winds the one shared
 * rehearsal back to its step and plays a stride, and keep() stores what passes the filters and
 * offers its next choices. Candidates wait in one queue for each stage, so that progress towards a
 * later goal doesn't starve the earlier ones. No step is ever removed, because candidates and
 * later steps hold pointers to it.
 */
#include "routes/search.h"

#include <algorithm>
#include <queue>
#include <unordered_set>

#include "engine/random.h"
#include "gameplay/piece_parents.h"
#include "routes/leeway.h"

namespace omb {
namespace {

/// The first press falls between these frames.
constexpr int earliestStart = 12;
constexpr int latestStart = 36;
constexpr int longestRun = seconds(300);

// Costs, in frames.
constexpr double greed = 2.2;
constexpr int visitCost = 16;
constexpr int hurtCost = 300;
constexpr int pitfallCost = 250;
constexpr int prizeCost = 40;

struct Candidate {
    int priority = 0;
    Choice choice;
    const Step* from = nullptr;

    // Turned round, because a priority_queue pops its largest element and the lowest cost should
    // come first.
    bool operator<(const Candidate& other) const { return priority > other.priority; }
};

class Search {
public:
    Search(Rehearsal& rehearsal, const Survey& survey, const Quest& quest)
        : rehearsal_(rehearsal), survey_(survey), quest_(quest), queues_(quest.way.size()) {
        // Waypoints only guide him, so they are left out of what he pays for while it is
        // untouched.
        for (const int goal : quest.way) wanted_[goal] = goalAt(goal).kind != Goal::Kind::waypoint;
    }

    Route run() {
        rehearsal_.restore(rehearsal_.start());
        rehearsal_.advance({}, earliestStart - 1);
        // The unreachable distance lets almost any real arrival replace this step as the best. It
        // has no step before it, so distanceOf() must not be called on it.
        best_ = &steps_.emplace_back(Step{.moment = rehearsal_.save(), .distance = Survey::unreachable});
        offerChoices(*best_, 0);
        while (!best_->moment.knight.finished && ++idle_ < quest_.effort.patience) {
            std::priority_queue<Candidate>* queue = pickQueue();
            if (!queue) break;
            const Candidate next = queue->top();
            queue->pop();
            follow(*next.from, next.choice);
        }
        return {best_->pressesAfter(0), best_->moment.frame, best_->stage, best_->moment.knight.finished,
                best_->moment.knight.exact};
    }

private:
    const Goal& goalAt(int goal) const { return rehearsal_.goals().all[goal]; }

    // Most of the work goes to the furthest stage. The rest goes to those before it, since the way in which
    // he got this far may be what stops him.
    std::priority_queue<Candidate>* pickQueue() {
        const auto open = std::ranges::count_if(queues_, [](const auto& queue) { return !queue.empty(); });
        const double draw = random_.real(0, 1);
        // The fourth power favours small draws. With four queues open, skip is 0 for draws below
        // about 0.71, so the furthest open stage is then picked.
        auto skip = static_cast<int>(draw * draw * draw * draw * static_cast<double>(open));
        for (auto queue = queues_.rbegin(); queue != queues_.rend(); ++queue) {
            if (!queue->empty() && skip-- == 0) return &*queue;
        }
        return nullptr;
    }

    void follow(const Step& from, Choice choice) {
        rehearsal_.restore(from.moment);
        rehearsal_.advance(choice, quest_.effort.stride);
        const KnightState knight = rehearsal_.knight();
        if (!knight.alive || (rehearsal_.wasHurt() && !quest_.mayBeHurt)) return;

        Step step{.from = &from, .choice = choice, .provenUntil = from.provenUntil, .stage = from.stage};
        // A goal taken ahead of its turn counts once its turn comes: on a way A, B, door, with B
        // already touched, touching A moves the stage from 0 to 2.
        while (step.stage < std::ssize(quest_.way) && rehearsal_.touched()[quest_.way[step.stage]])
            ++step.stage;
        // Leaving without all the goals is no route. This also keeps the stage of an unfinished
        // step below the size of the way, which the lookups in queues_ and the way rely on.
        if (knight.finished != (step.stage == std::ssize(quest_.way))) return;
        step.cost =
            from.cost + quest_.effort.stride + costOf(from, choice) + (rehearsal_.wasHurt() ? hurtCost : 0);
        step.moment = rehearsal_.save();
        if (!from.moment.knight.moving) step.provenUntil = step.moment.frame;

        const Hash pose = mixed(poseOf(knight, 2 * quest_.effort.stride), {step.stage});
        const Hash circumstances = pose ^ circumstancesOf(step.moment);
        // Read before proveLeeway(), which is handed the same rehearsal. The extra weighs on the
        // priority of the next choices but not on the step's cost, so it doesn't pile up along a
        // route.
        const int extra = quest_.effort.bridgeCost * rehearsal_.pieces().fallenBridges() +
                          prizeCost * static_cast<int>((wanted_ & ~step.moment.touched).count());
        int& visits = visits_[pose];
        // A knight who stands waiting looks the same stride after stride, so these limits would
        // cut off the later starts.
        if (knight.moving && !knight.finished) {
            if (visits >= quest_.effort.visits || seen_.contains(circumstances)) return;
        }
        if (quest_.stretch == 1) {
            step.provenUntil = step.moment.frame;
        } else if (!proveLeeway(rehearsal_, step, {quest_.stretch, quest_.effort.drift})) {
            return;
        }
        // Unlike the check above, this mixes in the unproven presses, so arrivals that differ only
        // in those can both stay.
        if (!seen_.insert(circumstances ^ step.unprovenPresses()).second && knight.moving && !knight.finished)
            return;
        // Each further arrival in a pose is put back by 16 more: nothing for the first, 16 for the
        // second, 32 for the third.
        keep(std::move(step), extra + (knight.moving ? visitCost * visits++ : 0));
    }

    void keep(Step&& fresh, int extra) {
        Step& step = steps_.emplace_back(std::move(fresh));
        if (!step.moment.knight.finished) step.distance = distanceOf(step);
        // The stage counts before the distance: stage 2 at distance 900 beats stage 1 at distance
        // 10. Only such progress resets the count that runs against the patience.
        if (std::pair{step.stage, -step.distance} > std::pair{best_->stage, -best_->distance}) {
            best_ = &step;
            idle_ = 0;
        }
        if (!step.moment.knight.finished && step.moment.frame < longestRun) offerChoices(step, extra);
    }

    void offerChoices(const Step& step, int extra) {
        // Distance weighs more than twice as much as cost, which finds a route sooner but not
        // always the cheapest. Cost 100 at distance 50 gives 100 + 110 = 210.
        const int priority = step.cost + static_cast<int>(greed * step.distance) + extra;
        for (const Choice choice : choicesOf(step.moment.knight)) {
            // From latestStart on, a knight who still stands has to press something.
            if (!choice && !step.moment.knight.moving && step.moment.frame >= latestStart) continue;
            queues_[step.stage].push({priority + costOf(step, choice), choice, &step});
        }
    }

    int costOf(const Step& from, Choice choice) const {
        if (!choice) return 0;
        // A press pays for every pitfall with its key less than a cell from where it is made: 20
        // with none near, 520 with two.
        const auto near = std::ranges::count_if(quest_.pitfalls, [&](const Pitfall& pitfall) {
            return pitfall.key == choice && distance(pitfall.position, from.moment.knight.exact) < cellSize;
        });
        return pressCost + pitfallCost * static_cast<int>(near);
    }

    int distanceOf(const Step& step) const {
        const int goal = quest_.way[step.stage];
        const int place = survey_.placeOf(step.moment.knight);
        // Off the map, the last known distance is carried on with a stride added. After a change
        // of stage that distance belongs to another goal and can't be used.
        if (place == Survey::nowhere && step.from->stage == step.stage)
            return step.from->distance + quest_.effort.stride;
        if (place != Survey::nowhere && survey_.distance(place, goal) < Survey::unreachable)
            return survey_.distance(place, goal);
        // The survey can be wrong, so even a place that it gives up on keeps a sense of direction.
        return Survey::unreachable +
               roundPixel(distance(step.moment.knight.exact, goalAt(goal).position()) / 2);
    }

    /// What sets one arrival in a pose apart from another.
    Hash circumstancesOf(const Moment& moment) const {
        // With a beat of 16, frames 32 to 47 count as one time. Where nothing moves by itself, the
        // time is left out altogether.
        const int beat = rehearsal_.keepsTime() ? moment.frame / quest_.effort.beat : 0;
        return mixed(rehearsal_.pieces().changes() ^ std::hash<GoalSet>{}(moment.touched & wanted_),
                     {beat, moment.knight.hearts});
    }

    Rehearsal& rehearsal_;
    const Survey& survey_;
    const Quest& quest_;
    GoalSet wanted_;
    // A deque, since growing it at the end leaves the pointers to earlier steps valid.
    std::deque<Step> steps_;
    /// One for each stage.
    std::vector<std::priority_queue<Candidate>> queues_;
    std::unordered_set<Hash> seen_;
    std::unordered_map<Hash, int> visits_;
    Random random_;
    const Step* best_ = nullptr;
    int idle_ = 0;
};

}  // namespace

Route searchRoute(Rehearsal& rehearsal, const Survey& survey, const Quest& quest) {
    return Search(rehearsal, survey, quest).run();
}

}  // namespace omb
