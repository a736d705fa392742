// The kinds of piece. A kind holds a piece's state, and the little that it does by itself, also in the editor
// and during a pause. The rules that a level runs over each kind are in the files named after them.
#pragma once

#include <vector>

#include "engine/instance.h"
#include "engine/room.h"

namespace omb {

/// The side of a cell. A piece's position is the top-left corner of its cell.
inline constexpr int cellSize = 16;

inline constexpr double walkerFrameSpeed = 0.2;
inline constexpr double torchFrameSpeed = 0.3;
inline constexpr double lavaFrameSpeed = 0.75;
/// Pixels a frame.
inline constexpr double fireShotSpeed = 3;

inline Vec2 centreOf(const Instance& piece) {
    return piece.position() + Vec2{cellSize / 2.0, cellSize / 2.0};
}

/// The nearest edge of a cell.
inline double onGrid(double coordinate) {
    return 1.0 * cellSize * roundPixel(coordinate / cellSize);
}

struct par_start : Instance {
    static const ObjectType type;
};

/// Solid.
struct par_block : Instance {
    static const ObjectType type;
};

/// Hovers over its place of rest, (`xx`, `yy`).
struct BobbingPiece : Instance {
    double xx = 0;
    double yy = 0;
    double spd = 0;
    double amp = 0;
    double t = 0;

    void onCreate(Game& game) override;
    void onStep(Game& game) override;
    void describe(Description& description) const override;
};

struct par_collectable : BobbingPiece {
    static const ObjectType type;

    /// The coin magnet has caught it.
    bool isMoving = false;
    double acceleration = 0;
    double acIncrement = 0;

    void onCreate(Game& game) override;
};

struct par_key : BobbingPiece {
    static const ObjectType type;

    void onCreate(Game& game) override;
};

/// The frames of doors and chests, and of jars: shut or whole, then open or broken.
inline constexpr int shutFrame = 0;
inline constexpr int openFrame = 1;

struct par_door : Instance {
    static const ObjectType type;
};

struct par_chest : Instance {
    static const ObjectType type;

    bool isOpen = false;
};

/// A spring. Its class says on which side of its cell it is fixed.
struct par_jumper : Instance {
    static const ObjectType type;

    std::string_view class_;

    void onCreate(Game& game) override;
    void describe(Description& description) const override;
};
extern const ObjectType par_jumper_down;
extern const ObjectType par_jumper_right;
extern const ObjectType par_jumper_left;

struct par_bridge : par_block {
    static const ObjectType type;

    /// It has been stood on.
    bool isActive = false;
};

/// A solid that falls. Fire shots far from the view look for it where it has moved to.
struct FallingBlock : par_block {
    /// Its shape when the shots last looked.
    Box seenByShots;
};

struct par_crate : FallingBlock {
    static const ObjectType type;
};

struct par_weight : FallingBlock {
    static const ObjectType type;

    bool isMoving = false;
};

/// No rule moves or reads it.
struct par_gravPiece : Instance {
    static const ObjectType type;

    double dir = 90;
    double vel = 0;
};

struct par_torchPlace : Instance {
    static const ObjectType type;
};

/// Kills at a touch.
struct par_trap : Instance {
    static const ObjectType type;
};

/// Rests, then slides to the next wall. It sets off away from a wall that is there when it is created.
struct MovingTrap : Instance {
    bool isMoving = false;
    double spe = 3;
    /// In seconds.
    int pauseTime = 3;
    int pauseTimeCount = 0;
    int dir = 0;

    void describe(Description& description) const override;
};

struct par_trapVertical : MovingTrap {
    static const ObjectType type;

    void onCreate(Game& game) override;
};

struct par_trapHorizontal : MovingTrap {
    static const ObjectType type;

    void onCreate(Game& game) override;
};

/// Shots of one fire trap, those numbered `first` to `last`, each made a shot interval after the one before,
/// and nothing solid between them.
struct ShotRun {
    int first = 0;
    int last = 0;
};

struct par_trapFire : Instance {
    static const ObjectType type;

    int shootCountTimeMax = seconds(3);
    int shootCountTime = 0;
    /// Each shot is numbered by the shots made before it.
    int shotsMade = 0;
    /// Its shots that fly far from the view in a level crowded with shots, kept as numbers, oldest first.
    std::vector<ShotRun> farShots;
};
extern const ObjectType par_trapFire_left;
extern const ObjectType par_trapFire_right;

/// No piece of a map: a fire trap makes it.
struct par_trapFireShot : Instance {
    static const ObjectType type;

    int dir = 0;
    double spe = fireShotSpeed;
    /// What made it, and its number there.
    Handle<par_trapFire> trap;
    int number = 0;

    void onDraw(Game& game) override;
    void describe(Description& description) const override;
};

struct Jar : par_block {
    enum class Status { active, inactive };

    Status status = Status::active;
};

struct par_trapJar_poison : Jar {
    static const ObjectType type;
};

struct par_trapJar_explosive : Jar {
    static const ObjectType type;
};

/// An enemy gets its speed, its direction and its shadow when a level starts.
struct par_enemy : Instance {
    static const ObjectType type;

    double spe = 0;
    int dir = 1;
    Handle<Instance> shadow;

    void describe(Description& description) const override;
};
extern const ObjectType par_enemyWalking;
extern const ObjectType par_enemyFlying;
extern const ObjectType par_enemyHeavy;
extern const ObjectType par_enemyBlackKnight;

struct par_enemyFlyingFast : par_enemy {
    static const ObjectType type;
    enum class Status { waiting, running };

    Status status = Status::waiting;
    int timeWaitMax = seconds(2);
    int timeWaitCount = 0;
};

}  // namespace omb
