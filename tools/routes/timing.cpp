/*
 * Measures how far each press of a run can move before the run fails, and reworks runs to widen
 * that room. A Baseline holds the moment after every frame, so a changed run is played only from
 * its first change and can be compared with the original on the way. All trials share one
 * rehearsal, which each winds back first and leaves wherever it ended. Runs need at least one
 * press.
 */
#include "routes/timing.h"

#include <algorithm>

#include "engine/room.h"

namespace omb {
namespace {

constexpr int centringRounds = 3;
constexpr int longestCoast = seconds(60);

/// Every moment of a run that finishes, against which changed runs are tried.
class Baseline {
public:
    Baseline(Rehearsal& rehearsal, const Presses& presses)
        : rehearsal_(rehearsal), moments_{rehearsal.start()} {
        adopt(presses, 1);
    }

    const Presses& presses() const { return presses_; }

    /// Takes over a run that differs from this one from that frame on.
    void adopt(Presses presses, int firstChange) {
        presses_ = std::move(presses);
        // The index of a moment is its frame. A change at frame 40 keeps moments 0 to 39 and plays
        // on from 39.
        moments_.resize(std::min<std::size_t>(firstChange, moments_.size()));
        rehearsal_.restore(moments_.back());
        while (!rehearsal_.isOver() && !rehearsal_.wasHurt() &&
               rehearsal_.frame() < presses_.back().frame + longestCoast) {
            rehearsal_.play(presses_, rehearsal_.frame() + 1);
            moments_.push_back(rehearsal_.save());
        }
    }

    /// Whether a run finishes that differs from this one only between those frames.
    bool allows(const Presses& changed, int firstChange, int lastChange) const {
        constexpr int glance = 12;
        if (firstChange < 1) return false;
        const int end = static_cast<int>(moments_.size()) - 1;
        rehearsal_.restore(moments_[std::min(firstChange - 1, end)]);
        // Past the last change both runs have the same presses, so once the knight and the pieces
        // match, the rest will too. With changes from 40 to 43, play starts from moment 39 and is
        // compared at 55, 67 and so on.
        for (int until = lastChange + glance; until < end; until += glance) {
            rehearsal_.play(changed, until);
            if (rehearsal_.isOver() || rehearsal_.wasHurt()) break;
            const Moment& meant = moments_[until];
            if (rehearsal_.knight() == meant.knight && rehearsal_.save().pieces == meant.pieces) return true;
        }
        // No match was found, so the run has to reach the door by itself, at most 20 frames late.
        rehearsal_.play(changed, end + lateness);
        return rehearsal_.knight().finished && !rehearsal_.wasHurt();
    }

    Stretch stretchOf(std::size_t index) const {
        const int frame = presses_[index].frame;
        const auto room = [&](int side) {
            // The first press is given the full room untried. For the others, the count ends at
            // the first shift that fails: if a press at 50 works at 49 and 48 but not at 47, it
            // has 2 frames on the early side.
            int frames = index == 0 ? furthestShift : 0;
            for (; frames < furthestShift; ++frames) {
                const int moved = frame + side * (frames + 1);
                if (!allows(withMoved(presses_, index, moved - frame), std::min(frame, moved),
                            std::max(frame, moved)))
                    break;
            }
            return frames;
        };
        return {room(-1), room(1), moments_[std::min<std::size_t>(frame, moments_.size()) - 1].knight.exact};
    }

    std::vector<Stretch> stretches() const {
        std::vector<Stretch> all;
        for (std::size_t index = 0; index < presses_.size(); ++index) all.push_back(stretchOf(index));
        return all;
    }

    void dropNeedlessPresses() {
        // Goes backwards, so that erasing a press leaves the indices still to come unchanged. Each
        // trial builds on the presses dropped so far, and the first press always stays.
        for (std::size_t index = presses_.size() - 1; index > 0; --index) {
            Presses fewer = presses_;
            const int frame = presses_[index].frame;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(index));
            if (allows(fewer, frame, frame)) adopt(fewer, frame);
        }
    }

    void centre() {
        for (std::size_t index = 1; index < presses_.size(); ++index) {
            const Stretch stretch = stretchOf(index);
            // With 2 frames early and 7 late the shift is 2, which leaves about 4 and 5. It always
            // lies within the room just tried, so the moved run is known to finish.
            const int shift = (stretch.late - stretch.early) / 2;
            // The runs part at the earlier of the old and the new frame, so the moments have to be
            // played again from there.
            if (shift != 0)
                adopt(withMoved(presses_, index, shift), presses_[index].frame + std::min(shift, 0));
        }
    }

private:
    Rehearsal& rehearsal_;
    Presses presses_;
    std::vector<Moment> moments_;
};

}  // namespace

std::vector<Stretch> stretchesOf(Rehearsal& rehearsal, const Presses& presses) {
    return Baseline(rehearsal, presses).stretches();
}

int narrowest(const std::vector<Stretch>& stretches) {
    // The list must not be empty, as there would be no least element.
    return std::ranges::min(stretches, {}, &Stretch::width).width();
}

Presses polished(Rehearsal& rehearsal, const Presses& presses, int wanted) {
    Presses best = presses;
    int bestWidth = 0;
    const auto consider = [&](const Baseline& run) {
        const int width = narrowest(run.stretches());
        // Only a strictly wider run replaces the best, so the thinned run, which is tried first,
        // wins a tie.
        if (width > bestWidth) {
            best = run.presses();
            bestWidth = width;
        }
        return width >= wanted;
    };
    for (const bool drop : {true, false}) {
        Baseline run(rehearsal, presses);
        if (drop) run.dropNeedlessPresses();
        if (!drop && consider(run)) return best;
        // Either nothing was dropped, and centring would repeat the first pass, or the run as
        // given has already beaten the thinned one.
        if (!drop && best.size() == presses.size() && bestWidth > 1) break;
        // Moving one press changes the room of the others, so a single round may not settle them.
        for (int round = 0; round < centringRounds; ++round) {
            run.centre();
            if (consider(run)) return best;
        }
    }
    return best;
}

}  // namespace omb
