// A node that emits particles. They stay behind when it moves.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_settings.h"
#include "engine/texture.h"

namespace zentaqo {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& plist);
    explicit ParticleSystem(ParticleSettings settings);

    /// Changes hold from now on; the texture is the one given at creation.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    /// The system then goes after its last particle and its last action.
    void removeWhenFinished() { removesItself = true; }
    std::size_t particleCount() const { return particles.size(); }

protected:
    void animate(float seconds) override;
    void draw(DrawList& list, const Transform& toWorld) const override;

private:
    struct Particle {
        Vec2 birthplace;  ///< where the emitter stood, in the scene
        Vec2 offset;      ///< from there, in the emitter's frame
        Vec2 velocity;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize;
        float startRotation, endRotation;
        ParticleColor startColor, endColor;
    };

    bool isEmitting() const { return settings_.duration < 0 || elapsed < settings_.duration; }
    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace) const;
    void move(Particle& particle, float seconds) const;

    ParticleSettings settings_;
    SpriteFrame frame;
    std::vector<Particle> particles;
    float elapsed = 0;
    float owed = 0;  ///< the fraction of a particle that the last frame left over
    bool removesItself = false;
};

}  // namespace zentaqo
