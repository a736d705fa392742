/*
 * Moves and draws particles whose look follows from their age. A burst draws each particle's
 * starting values once; update then ages and moves the living, drops the dead and adds the
 * emitter's stream. Drawing changes nothing, as size, turn, colour and alpha are worked out afresh
 * from the age.
 */
#include "engine/particles.h"

namespace omb {
namespace {

constexpr double wiggleDegreesPerFrame = 25;

double drawFrom(Range range, Random& random) {
    return random.real(range.low, range.high);
}

Vec2 heading(double degrees) {
    // The sine is negated because y grows downwards: 90 degrees gives 0, -1, which is up.
    return {std::cos(radians(degrees)), -std::sin(radians(degrees))};
}

Vec2 pointIn(const Emitter& emitter, Random& random) {
    Vec2 share;
    do {
        // For an ellipse, points outside the circle that fills the unit square are drawn again,
        // which keeps the spread even; mapping then stretches the circle to the region.
        share = {random.real(0, 1), random.real(0, 1)};
    } while (emitter.shape == Emitter::Shape::ellipse && distance(share, {0.5, 0.5}) > 0.5);
    return mapPoint(share, {0, 0, 1, 1}, emitter.region);
}

}  // namespace

void ParticleSystem::burst(int count, Random& random) {
    for (int born = 0; born < count; ++born) {
        Particle& particle = particles_.emplace_back();
        particle.position = pointIn(emitter, random);
        const Vec2 direction = heading(drawFrom(type.direction, random));
        particle.velocity = direction * drawFrom(type.speed, random);
        particle.angle = drawFrom(type.angle, random);
        particle.wigglePhase = random.real(0, 360);
        particle.life = random.whole(roundPixel(type.life.low), roundPixel(type.life.high));
    }
}

Vec2 ParticleSystem::wiggled(const Particle& particle) const {
    if (type.speedWiggle == 0 && type.directionWiggle == 0) return particle.velocity;
    // A full swing takes 360 / 25 = 14.4 frames, and the random phase keeps particles from
    // swinging together.
    const double wave = std::sin(radians(particle.wigglePhase + particle.age * wiggleDegreesPerFrame));
    const double direction = std::atan2(-particle.velocity.y, particle.velocity.x) / radians(1);
    // The swing goes into the returned value only. The stored velocity keeps its course, so
    // wiggles do not add up over time as gravity does.
    return heading(direction + wave * type.directionWiggle) *
           (distance(particle.velocity, {}) + wave * type.speedWiggle);
}

void ParticleSystem::update(Random& random) {
    for (Particle& particle : particles_) {
        ++particle.age;
        particle.velocity.y += type.gravity;
        particle.position = particle.position + wiggled(particle);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Born after the others have moved, new particles are first drawn at age 0, where they
    // started.
    burst(emitter.stream, random);
}

void ParticleSystem::draw(Canvas& canvas) const {
    for (const Particle& particle : particles_) {
        const double scale = (type.size + type.sizeChange * particle.age) * type.scale;
        if (scale <= 0) continue;
        // A burst can leave a particle of life 0 to be drawn before the next update drops it; the
        // 1 avoids dividing by zero.
        const double lived = 1.0 * particle.age / std::max(particle.life, 1);
        canvas.sprite(type.sprite, 0, particle.position,
                      {.scale = {scale, scale},
                       .angle = particle.angle + type.turn * particle.age,
                       .color = mixColors(type.startColor, type.endColor, lived),
                       .alpha = std::lerp(type.startAlpha, type.endAlpha, lived),
                       .blend = type.blend});
    }
}

ParticleSystemId Particles::add(ParticleSystem system) {
    systems_.emplace(++lastId_, std::move(system));
    return lastId_;
}

ParticleSystem* Particles::find(ParticleSystemId id) {
    const auto found = systems_.find(id);
    return found == systems_.end() ? nullptr : &found->second;
}

void Particles::update(Random& random) {
    for (auto& [id, system] : systems_) system.update(random);
}

}  // namespace omb
