/*
 * Judges whether presses could have come a little earlier or later, by replaying the route with
 * one press moved and comparing where the knight ends up. Each replay is same, lost, or open when
 * it is too early to tell. proveLeeway gathers these verdicts press by press and records in
 * provenUntil how far the route is settled, so later steps need not test those presses again.
 */
#include "routes/leeway.h"

#include <algorithm>

#include "engine/room.h"

namespace omb {
namespace {

constexpr int dashFrames = 8;

enum class Outlook { lost, open, same };

Outlook outlookOf(Rehearsal& rehearsal, const Step& step, const Presses& presses, int firstChange,
                  int drift) {
    // Goes back to the latest step before the change, as the replay must start while both versions
    // still agree. If the chain has no such step, the move counts as lost.
    const Step* before = &step;
    while (before->from && before->moment.frame >= firstChange) before = before->from;
    if (before->moment.frame >= firstChange) return Outlook::lost;

    const KnightState& meant = step.moment.knight;
    rehearsal.restore(before->moment);
    rehearsal.play(presses, step.moment.frame + (meant.finished ? lateness : 0));
    const KnightState knight = rehearsal.knight();
    if (rehearsal.wasHurt()) return Outlook::lost;
    if (knight.finished) return Outlook::same;
    if (meant.finished || std::abs(knight.exact.x - meant.exact.x) > drift) return Outlook::lost;

    // In the air or facing the other way he may still fall into line, so he is lost only if he is
    // already too far below.
    const double below = knight.exact.y - meant.exact.y;
    if (knight.dir != meant.dir || !knight.onGround()) return below > drift ? Outlook::lost : Outlook::open;
    if (std::abs(below) > 1) return Outlook::lost;
    return rehearsal.touched()[Goals::key] == step.moment.touched[Goals::key] ? Outlook::same : Outlook::lost;
}

// The unmoved press counts as one, and each side is tried outward until a shift is lost. For a
// stretch of 3, say one earlier is same, one later is open and the next on either side is lost:
// possible is 3 but sure only 2, so the press stays open.
Outlook outlookOfPress(Rehearsal& rehearsal, const Step& step, const Presses& presses, std::size_t index,
                       Leeway leeway) {
    const auto [stretch, drift] = leeway;
    int possible = 1;
    int sure = 1;
    for (const int side : {-1, 1}) {
        bool unbroken = true;
        for (int shift = side; std::abs(shift) < stretch && sure < stretch; shift += side) {
            // Moved from frame 40 to 38, a press alters the run from 38 on; moved to 42, it does
            // so from 40, where it is now missing.
            const int firstChange = presses[index].frame + std::min(shift, 0);
            const Outlook outlook =
                outlookOf(rehearsal, step, withMoved(presses, index, shift), firstChange, drift);
            if (outlook == Outlook::lost) break;
            unbroken = unbroken && outlook == Outlook::same;
            ++possible;
            if (unbroken) ++sure;
        }
    }
    return sure >= stretch ? Outlook::same : possible >= stretch ? Outlook::open : Outlook::lost;
}

}  // namespace

Presses Step::pressesAfter(int frame) const {
    Presses presses;
    for (const Step* step = this; step->from && step->from->moment.frame >= frame; step = step->from) {
        if (step->choice) presses.push_back({step->from->moment.frame + 1, *step->choice});
    }
    std::ranges::reverse(presses);
    return presses;
}

// Frames are counted back from this step, so equal gaps hash alike whenever the steps were
// reached.
Hash Step::unprovenPresses() const {
    Hash hash = 0;
    for (const Press& press : pressesAfter(provenUntil))
        hash = mixed(hash, {moment.frame - press.frame, press.key == jumpKey});
    return hash;
}

bool proveLeeway(Rehearsal& rehearsal, Step& step, Leeway leeway) {
    const KnightState& knight = step.moment.knight;
    // Nothing is proven in mid-air; provenUntil stays put, so the presses are tried from a later
    // step.
    if (!knight.finished && !knight.onGround()) return true;

    // A press that is moved earlier is replayed from up to a stride before that.
    const Presses presses = step.pressesAfter(step.provenUntil - 2 * leeway.stretch);
    int provenUntil = step.moment.frame;
    for (std::size_t index = 0; index < presses.size(); ++index) {
        const int frame = presses[index].frame;
        if (frame <= step.provenUntil) continue;
        // With a stretch of 4, a press at frame 100 is first tried from a step at frame 112. A
        // finished route has no later step, so there it is tried at once.
        const bool tooSoon = !knight.finished && step.moment.frame < frame + dashFrames + leeway.stretch;
        const Outlook outlook =
            tooSoon ? Outlook::open : outlookOfPress(rehearsal, step, presses, index, leeway);
        if (outlook == Outlook::lost) return false;
        // Stops just short of the earliest open press, so that it is tried again.
        if (outlook == Outlook::open) provenUntil = std::min(provenUntil, frame - 1);
    }
    step.provenUntil = provenUntil;
    return true;
}

}  // namespace omb
