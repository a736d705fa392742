#pragma once

#include <map>
#include <vector>

#include "engine/canvas.h"
#include "engine/random.h"

namespace omb {

/// Each particle draws its own value from a range, evenly, when it is born.
struct Range {
    double low = 0;
    double high = low;
};

/// Speeds are pixels a frame, directions degrees counter-clockwise from the right, and lives frames.
struct ParticleType {
    /// Shown at its first frame.
    const Sprite* sprite = nullptr;
    Color startColor = colors::white;
    Color endColor = startColor;
    Blend blend = Blend::normal;
    double size = 1;
    double sizeChange = 0;
    double scale = 1;
    double startAlpha = 1;
    double endAlpha = 0;
    Range speed;
    double speedWiggle = 0;
    Range direction;
    double directionWiggle = 0;
    /// Downwards.
    double gravity = 0;
    Range angle;
    double turn = 0;
    Range life;
};

struct Emitter {
    enum class Shape { ellipse, rectangle };

    Rect region;
    Shape shape = Shape::ellipse;
    /// Particles born every frame.
    int stream = 0;
};

/// Particles of one type from one emitter. A system belongs to no room.
class ParticleSystem {
public:
    ParticleType type;
    Emitter emitter;
    int depth = 0;
    /// Whether the engine draws it in the room.
    bool drawsItself = true;

    void burst(int count, Random& random);
    void update(Random& random);
    void draw(Canvas& canvas) const;
    std::size_t liveCount() const { return particles_.size(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double angle = 0;
        double wigglePhase = 0;
        int age = 0;
        int life = 0;
    };

    Vec2 wiggled(const Particle& particle) const;

    std::vector<Particle> particles_;
};

/// Never 0.
using ParticleSystemId = int;

class Particles {
public:
    ParticleSystemId add(ParticleSystem system);
    /// Null once the system is released.
    ParticleSystem* find(ParticleSystemId id);
    void release(ParticleSystemId id) { systems_.erase(id); }

    void update(Random& random);
    const std::map<ParticleSystemId, ParticleSystem>& systems() const { return systems_; }

private:
    std::map<ParticleSystemId, ParticleSystem> systems_;
    ParticleSystemId lastId_ = 0;
};

}  // namespace omb
