#pragma once

#include <optional>
#include <span>

#include "routes/changing_pieces.h"
#include "routes/playthrough.h"

namespace omb {

struct par_key;

/// A key to press, or none.
using Choice = std::optional<Key>;

/// Pressing nothing, and the presses that would do something.
std::span<const Choice> choicesOf(const KnightState& knight);

/// A run with a moved press counts as the same run if it ends at most this many frames later.
inline constexpr int lateness = 20;

/// A level under the game's own rules, stripped of all that is only seen or heard, which can be wound back to
/// any moment. Coins and chests change nothing about where the knight goes, so they are only goals here.
class Rehearsal {
public:
    /// A calm level has only what can steer the knight, he has hearts without end, and the door never opens.
    enum class Mood { real, calm };

    Rehearsal(const LevelMap& level, const Goals& goals, int seed, Mood mood = Mood::real);

    const Goals& goals() const { return goals_; }
    const Moment& start() const { return start_; }
    Moment save() const;
    /// Waypoints count as not touched again.
    void restore(const Moment& moment);

    /// Presses in the first of the frames. Both stop early when the level is over.
    void advance(Choice choice, int frames);
    /// Plays what is left of the presses up to that frame, or until he is hurt if that is to stop him.
    void play(const Presses& presses, int untilFrame, bool stopWhenHurt = true);

    int frame() const { return frame_; }
    KnightState knight() const;
    const GoalSet& touched() const { return touched_; }
    /// Since the last restore. Dying counts.
    bool wasHurt() const { return hurt_; }
    bool isOver() const { return !game_.globals.game_MC_isAlive || game_.globals.game_isLevelFinished; }

    const ChangingPieces& pieces() const { return pieces_; }
    /// Whether anything moves by itself, so that it matters when he comes.
    bool keepsTime() const { return keepsTime_; }

private:
    void runFrame();
    void touchGoals();
    void sweepUp();

    Playthrough played_;
    Game& game_;
    const Goals& goals_;
    Mood mood_;
    ChangingPieces pieces_;
    Handle<par_key> key_;
    InstanceId lastPiece_ = 0;
    /// For each cell, the goals that he may touch while his corner is in it.
    std::vector<std::vector<int>> goalsNear_;
    int columns_ = 0;
    GoalSet lasting_;
    bool keepsTime_ = false;

    int frame_ = 0;
    GoalSet touched_;
    bool hurt_ = false;
    Moment start_;
};

}  // namespace omb
