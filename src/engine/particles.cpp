/*
 * Simulates particles on the CPU and draws each as one textured quad. Every frame `animate` moves
 * the living, drops the expired and then lets `emit` fill the room that is left. A particle gets
 * its random values once, at birth; `draw` derives its size, turn and colour from the share of its
 * life that has passed. Its birthplace is in the scene and its offset in the emitter's frame, and
 * `draw` joins the two.
 */
#include "engine/particles.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sprite.h"

namespace zentaqo {
namespace {

float pick(Varying<float> range) {
    // A fixed value takes nothing from the random source.
    return range.variance == 0 ? range.value : range.value + range.variance * randomSigned();
}

ParticleColor pick(const Varying<ParticleColor>& range) {
    ParticleColor color;
    for (std::size_t i = 0; i < color.size(); ++i) {
        // Clamped after the variance is added, so 0.9 + 0.2 becomes 1. Blending two clamped
        // colours then stays within what a byte can hold.
        color[i] = std::clamp(pick(Varying<float>{range.value[i], range.variance[i]}), 0.f, 1.f);
    }
    return color;
}

float between(float from, float to, float t) {
    return from + (to - from) * t;
}

Color between(const ParticleColor& from, const ParticleColor& to, float t) {
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(255 * between(from[i], to[i], t)); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& plist) : ParticleSystem(ParticleSettings::load(plist)) {}

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {
    if (!settings_.texture.empty()) frame = Engine::current().assets().picture(settings_.texture);
}

void ParticleSystem::animate(float seconds) {
    for (Particle& particle : particles) move(particle, seconds);
    // Comes before emitting, so that the dead make room, and before drawing, so that age / life
    // stays below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (isEmitting()) {
        emit(seconds);
    } else if (removesItself && particles.empty() && !hasActions()) {
        remove();
    }
}

void ParticleSystem::emit(float seconds) {
    // The last span is cut at the end of the duration: with 1 second to emit, 0.75 gone and a
    // frame of 0.5, only 0.25 counts.
    const float span = settings_.duration < 0 ? seconds : std::min(seconds, settings_.duration - elapsed);
    elapsed += seconds;
    // At 50 a second, a frame of 0.025 seconds owes 1.25 particles: one is due now and 0.25 is
    // carried over.
    owed += settings_.emissionRate * span;
    const float due = std::floor(owed);
    owed -= due;

    // Particles that find no room are dropped, not owed, so no burst follows when room appears.
    // The room is negative if `maxParticles` was lowered below the living count; the loop then
    // does not run.
    const float room = static_cast<float>(settings_.maxParticles - std::ssize(particles));
    const Vec2 birthplace = toWorld({0, 0});
    for (int i = static_cast<int>(std::min(due, room)); i > 0; --i) {
        // A variance larger than the lifespan can give a life of 0 or less, which `draw` must not
        // divide by.
        if (const Particle particle = makeParticle(birthplace); particle.life > 0)
            particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) const {
    const ParticleSettings& s = settings_;
    const float direction = toRadians(pick(s.angle));
    // Picked beforehand because `sameAsStart` must reuse this very value; a second pick would
    // differ and the particle would change size.
    const float startSize = std::max(0.f, pick(s.startSize));
    return {.birthplace = birthplace,
            .offset = {s.positionVariance.x * randomSigned(), s.positionVariance.y * randomSigned()},
            .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(s.speed),
            .radialAcceleration = pick(s.radialAcceleration),
            .tangentialAcceleration = pick(s.tangentialAcceleration),
            .age = 0,
            .life = pick(s.life),
            .startSize = startSize,
            .endSize =
                s.endSize.value == ParticleSettings::sameAsStart ? startSize : std::max(0.f, pick(s.endSize)),
            .startRotation = pick(s.startRotation),
            .endRotation = pick(s.endRotation),
            .startColor = pick(s.startColor),
            .endColor = pick(s.endColor)};
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const float reach = particle.offset.length();
    // At its birthplace a particle has no outward direction. Zero stands in for it, since dividing
    // by the length would turn the velocity into NaN for good; gravity alone then acts.
    const Vec2 outward = reach > 1e-6f ? particle.offset * (1 / reach) : Vec2{};
    const Vec2 acceleration = settings_.gravity + outward * particle.radialAcceleration +
                              Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    // The velocity changes first, so that the offset already moves with the new one.
    particle.velocity += acceleration * seconds;
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld) const {
    if (!frame.texture) return;
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        const float size = between(particle.startSize, particle.endSize, t);
        const float turn = toRadians(between(particle.startRotation, particle.endRotation, t));
        // The negated sine makes a positive rotation turn clockwise, against the sense of `angle`.
        const Vec2 across = Vec2{std::cos(turn), -std::sin(turn)} * size;
        const Vec2 up{-across.y, across.x};
        // Dividing by the frame's size makes the quad `size` wide and high whatever the picture's
        // proportions: 64 x 32 pixels at size 32 are drawn 32 x 32. Half of both sides is taken
        // off to centre it on the offset.
        const Transform square{across * (1 / frame.size.width), up * (1 / frame.size.height),
                               particle.offset - (across + up) * 0.5f};
        // Only the axes come from the emitter's present transform. Turning or scaling it therefore
        // affects living particles, while moving it does not.
        const Transform emitter{toWorld.xAxis, toWorld.yAxis, particle.birthplace};
        const Color color = shade(between(particle.startColor, particle.endColor, t));
        if (color.a == 0) continue;  // premultiplied, so it adds nothing in either blend
        list.addQuad(frame.texture->gpu(), settings_.blend, frameCorners(frame, emitter * square, color));
    }
}

}  // namespace zentaqo
