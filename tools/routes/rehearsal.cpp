/*
 * Runs a level's own rules on a game stripped of what does not affect the knight, so that a search
 * can wind it back and try again. The constructor strips the level, files the goals by cell and
 * saves the start. save() and restore() carry the state in a Moment, while advance() and play()
 * set keys and call runFrame(). That steps the rules, notes hits and goals touched, and clears
 * away effects. In the calm mood most dangers are gone and hearts are put back.
 */
#include "routes/rehearsal.h"

#include <algorithm>

#include "gameplay/debris.h"
#include "gameplay/knight.h"
#include "gameplay/level.h"
#include "gameplay/piece_parents.h"
#include "gameplay/scene.h"

namespace omb {
namespace {

/// The door of a calm level is only a place.
constexpr double doorReach = 6;

bool isAnyOf(const Instance& instance, std::initializer_list<const ObjectType*> types) {
    return std::ranges::any_of(types, [&](const ObjectType* type) { return instance.isA(*type); });
}

// Decides which pieces survive stripping. The first list stays in both moods; the key, the door
// and the moving and fire traps stay only in the real one, which is why touchGoals() has other
// tests for a calm level.
bool hasPart(Game& game, const Instance& instance, Rehearsal::Mood mood) {
    if (isAnyOf(instance,
                {&par_block::type, &par_trap::type, &par_jumper::type, &par_enemyHeavy, &par_enemyBlackKnight,
                 &LevelRun::type, &MC::type, &MC_collider::type, &MC_spinner::type, &empty}))
        return true;
    const bool real = mood == Rehearsal::Mood::real;
    // Any enemy may carry a weight.
    if (instance.isA(par_enemy::type)) return real || game.world.each<par_weight>().count() > 0;
    return real && isAnyOf(instance, {&par_key::type, &par_door::type, &par_trapVertical::type,
                                      &par_trapHorizontal::type, &par_trapFire::type});
}

Game& stripped(Game& game, Rehearsal::Mood mood) {
    GAME_atmosfericFx_delete(game);
    levelRun(game).haloList.clear();
    levelRun(game).lavaHaloList.clear();
    game.globals.game_MC_obj->shades.clear();
    for (Instance& instance : game.world.all()) {
        if (!hasPart(game, instance, mood)) game.world.destroy(instance);
        instance.setFrameSpeed(0);
        // The rules move these pictures about; without a size they stay out of every collision test's way.
        if (isAnyOf(instance, {&MC::type, &MC_spinner::type, &empty})) instance.setScale({0, 0});
    }
    // The loop above still uses a piece after destroying it, so the clearing up waits until here.
    // It comes before pieces_ is built from the game.
    game.world.collectGarbage();
    return game;
}

}  // namespace

// Cuts the span at its ends: attacking takes the dash off the front and jumping takes the jump off
// the back. Pressing nothing sits in the middle and is always left, alone if he does both. The
// array is static, so the span stays valid.
std::span<const Choice> choicesOf(const KnightState& knight) {
    static constexpr std::array<Choice, 3> choices{dashKey, std::nullopt, jumpKey};
    return {choices.begin() + (knight.attacking ? 1 : 0), choices.end() - (knight.jumping ? 1 : 0)};
}

Rehearsal::Rehearsal(const LevelMap& level, const Goals& goals, int seed, Mood mood)
    : played_(level, seed),
      game_(played_.game()),
      goals_(goals),
      mood_(mood),
      pieces_(stripped(game_, mood)),
      key_(game_.world.each<par_key>().first()),
      columns_(game_.room().size.width / cellSize) {
    // Ends as the id of the last piece in the level. sweepUp() takes higher ids for effects made
    // since.
    for (const Instance& instance : game_.world.all()) lastPiece_ = instance.id();

    const int rows = game_.room().size.height / cellSize;
    goalsNear_.resize(static_cast<std::size_t>(columns_) * rows);
    for (int goal = 0; goal < std::ssize(goals.all); ++goal) {
        const auto [column, row] = goals.all[goal].cell;
        // Waypoints are not lasting: restore() drops them from what was touched.
        lasting_[goal] = goals.all[goal].kind != Goal::Kind::waypoint;
        // A goal is filed under the cells where the knight's top left corner may be while he
        // touches it. One in column 5, row 7 goes into columns 4 to 5 and rows 5 to 7, so
        // touchGoals() need look up just one cell.
        for (int y = std::max(row - 2, 0); y <= row; ++y) {
            for (int x = std::max(column - 1, 0); x <= column; ++x)
                goalsNear_[y * columns_ + x].push_back(goal);
        }
    }

    // Finds out by trial whether the level changes by itself: one frame runs without a key and the
    // pieces are compared with the start. Weights count as such a change even if they are still at
    // rest. The start is then put back.
    start_ = save();
    runFrame();
    keepsTime_ = pieces_.save() != start_.pieces || game_.world.each<par_weight>().count() > 0;
    restore(start_);
}

KnightState Rehearsal::knight() const {
    const Globals& g = game_.globals;
    const MC_collider& body = *g.game_MC_collider;
    return {.exact = {body.xx, body.yy},
            .body = body.position(),
            .speed = g.game_MC_speed,
            .jumpStr = g.game_MC_jumpStr,
            .dir = g.game_MC_dir,
            .hearts = g.game_MC_lifePointsNow,
            .invulnerableCount = levelRun(game_).invulnerableCount,
            .moving = g.game_MC_isMoving,
            .jumping = g.game_MC_isJumping,
            .falling = g.game_MC_isFalling,
            .attacking = g.game_MC_isAttacking,
            .alive = g.game_MC_isAlive,
            .invulnerable = g.game_MC_isInvulnerable,
            .finished = g.game_isLevelFinished};
}

Moment Rehearsal::save() const {
    return {frame_, knight(), pieces_.save(), touched_};
}

// The mirror of knight() and save(): a field added to KnightState has to be read there and written
// here, or it leaks from one trial into the next.
void Rehearsal::restore(const Moment& moment) {
    Globals& g = game_.globals;
    const KnightState& knight = moment.knight;
    MC_collider& body = *g.game_MC_collider;
    body.xx = knight.exact.x;
    body.yy = knight.exact.y;
    // Set apart from the exact place, since the body may lag behind it and cannot be worked out
    // from it.
    body.moveTo(knight.body);
    g.game_MC_speed = knight.speed;
    g.game_MC_jumpStr = knight.jumpStr;
    g.game_MC_dir = knight.dir;
    g.game_MC_lifePointsNow = knight.hearts;
    levelRun(game_).invulnerableCount = knight.invulnerableCount;
    g.game_MC_isMoving = knight.moving;
    g.game_MC_isJumping = knight.jumping;
    g.game_MC_isFalling = knight.falling;
    g.game_MC_isAttacking = knight.attacking;
    g.game_MC_isAlive = knight.alive;
    g.game_MC_isInvulnerable = knight.invulnerable;
    g.game_isLevelFinished = knight.finished;

    pieces_.restore(moment.pieces);
    game_.world.collectGarbage();
    frame_ = moment.frame;
    touched_ = moment.touched & lasting_;
    // So wasHurt() tells only of the frames since the last restore; a Moment does not carry it.
    hurt_ = false;
}

void Rehearsal::advance(Choice choice, int frames) {
    for (int count = 0; count < frames && !isOver(); ++count) {
        // One press for the whole stretch of frames, on the first of them, as runFrame() lets the
        // keys go.
        if (choice && count == 0) game_.input.set(*choice, true);
        runFrame();
    }
}

void Rehearsal::play(const Presses& presses, int untilFrame, bool stopWhenHurt) {
    // Picks up the presses after the present frame, so a run can be continued midway; they must be
    // sorted. At frame 10 a press of frame 10 is past, and one of frame 11 is set just before that
    // frame runs.
    auto next = std::ranges::upper_bound(presses, frame_, {}, &Press::frame);
    while (frame_ < untilFrame && !isOver() && !(stopWhenHurt && hurt_)) {
        for (; next != presses.end() && next->frame == frame_ + 1; ++next) game_.input.set(next->key, true);
        runFrame();
    }
}

void Rehearsal::runFrame() {
    Globals& g = game_.globals;
    // The key bobs after the rules of each frame, so this is the last frame's bob.
    if (key_ && frame_ > 0) {
        // Worked out from the frame number alone, so the bob comes out right after a restore
        // without being saved.
        key_->t = key_->spd * (frame_ - 1);
        key_->onStep(game_);
    }
    const int hearts = g.game_MC_lifePointsNow;
    ++frame_;
    game_.input.beginFrame();
    updateLevel(game_);
    game_.world.animate();
    for (const Key key : {Key::left, Key::right}) game_.input.set(key, false);

    // Has to come before the calm branch, which puts the hearts back and would hide the hit.
    hurt_ = hurt_ || g.game_MC_lifePointsNow < hearts;
    if (mood_ == Mood::calm) {
        g.game_MC_lifePointsNow = hearts;
        // Otherwise a hit in a calm level would shield him from the next one.
        g.game_MC_isInvulnerable = false;
    }
    touchGoals();
    if (!played_.machine.journal.empty() || !g.partSys_list.empty()) sweepUp();
}

void Rehearsal::touchGoals() {
    const Globals& g = game_.globals;
    const MC_collider& body = *g.game_MC_collider;
    const Box shape = body.shape();
    // The index of the cell under his top left corner, row by row: with 40 columns, row 3 and
    // column 5 give 125. Outside the grid nothing is touched.
    const int cell = shape.top / cellSize * columns_ + shape.left / cellSize;
    if (cell < 0 || cell >= std::ssize(goalsNear_)) return;
    for (const int index : goalsNear_[cell]) {
        const Goal& goal = goals_.all[index];
        bool touches = shape.overlaps(goal.area());
        if (goal.kind == Goal::Kind::chest) touches = touches && g.game_MC_isAttacking;
        // In the real mood the key counts once it is gone from the level, and in the calm one once
        // he overlaps its place.
        if (goal.kind == Goal::Kind::key && mood_ == Mood::real) touches = !key_;
        if (goal.kind == Goal::Kind::door) {
            touches = mood_ == Mood::real ? g.game_isLevelFinished
                                          : distance(body.position(), goal.position()) <= doorReach;
        }
        // Goals are only added here; restore() is what takes them back.
        if (touches) touched_.set(index);
    }
}

// Clears what the rules leave behind for show, which would otherwise pile up over the many frames
// of a search. Pieces of the same types that belong to the level have ids up to lastPiece_ and are
// spared.
void Rehearsal::sweepUp() {
    Globals& g = game_.globals;
    for (const ParticleSystemId burst : g.partSys_list) game_.particles.release(burst);
    g.partSys_list.clear();
    g.particlesCustomList.clear();
    for (const ObjectType* type : {&par_particle::type, &par_oneShotAnim::type, &empty}) {
        for (Instance& litter : game_.world.each(*type)) {
            if (litter.id() > lastPiece_) game_.world.destroy(litter);
        }
    }
    played_.machine.journal.clear();
}

}  // namespace omb
