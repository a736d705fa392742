#include "routes/first_press.h"

#include <unordered_set>

#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr int latestPress = seconds(12);
/// Once he has met nothing new for this long, he is going round in circles.
constexpr int circling = seconds(6);

/// Whether he passes the key and then the door after one press at that moment.
bool coastsHome(Rehearsal& rehearsal, const Moment& waiting, Key key) {
    rehearsal.restore(waiting);
    std::unordered_set<Hash> seen;
    bool hasKey = false;
    for (int lastNews = waiting.frame; !rehearsal.isOver() && rehearsal.frame() < lastNews + circling;) {
        rehearsal.advance(rehearsal.frame() == waiting.frame ? Choice{key} : Choice{}, 1);
        if (!hasKey && rehearsal.touched()[Goals::key]) {
            hasKey = true;
            Moment fresh = rehearsal.save();
            fresh.touched.reset(Goals::door);
            rehearsal.restore(fresh);
        }
        if (hasKey && rehearsal.touched()[Goals::door]) return true;
        const Hash now = mixed(poseOf(rehearsal.knight(), cellSize) ^ rehearsal.pieces().changes(), {hasKey});
        if (seen.insert(now).second) lastNews = rehearsal.frame();
    }
    return false;
}

std::optional<Press> sweep(Rehearsal& rehearsal, int lastFrame) {
    for (Moment waiting = rehearsal.start(); waiting.frame < lastFrame && waiting.knight.alive;) {
        for (const Key key : {Key::left, Key::right}) {
            if (coastsHome(rehearsal, waiting, key)) return Press{waiting.frame + 1, key};
        }
        rehearsal.restore(waiting);
        rehearsal.advance({}, 1);
        waiting = rehearsal.save();
    }
    return std::nullopt;
}

}  // namespace

// Enemies and traps hurt a knight who never dashes, but do not steer him. Only solids that fall while he
// waits do.
bool mayFinishByItself(Rehearsal& calm) {
    calm.restore(calm.start());
    calm.advance({}, latestPress);
    return calm.pieces().changes() != 0 || sweep(calm, 1);
}

std::optional<Press> finishingFirstPress(Rehearsal& rehearsal) {
    return sweep(rehearsal, latestPress);
}

}  // namespace omb
