/*
 * Makes particle settings from a preset or from plist text. `parse` works on the text alone and
 * rejects a definition without particles; `load` reads the file, hands its text to `parse` and
 * then resolves the texture name against the file's path. A rejected definition comes out of
 * `load` as settings that emit nothing, so its callers have no error to handle.
 */
#include "engine/particle_settings.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/plist.h"

namespace zentaqo {
namespace {

constexpr float mostParticles = 10000;
// Keeps the emission rate finite when the lifespan is 0 or absent: at most 10000 / 0.01, or a
// million a second.
constexpr float shortestLife = 0.01f;
constexpr float blendFactorOne = 1;

// An absent channel reads as 0, so a colour without its alpha entry is fully transparent.
ParticleColor readColor(const PlistDict& file, const std::string& name) {
    return {file.number(name + "Red"), file.number(name + "Green"), file.number(name + "Blue"),
            file.number(name + "Alpha")};
}

}  // namespace

ParticleSettings ParticleSettings::flower(int maxParticles) {
    // Emitting `maxParticles` per mean lifetime keeps the system about full: 200 particles over 4
    // seconds make 50 a second.
    constexpr float life = 4;
    return {.maxParticles = maxParticles,
            .emissionRate = maxParticles / life,
            .life = {life, 1},
            .angle = {90, 360},
            .speed = {80, 10},
            .radialAcceleration = {-60},
            .tangentialAcceleration = {15},
            .startSize = {30, 10},
            .startColor = {{1, 1, 1, 1}},
            .blend = Blend::Additive};
}

ParticleSettings ParticleSettings::load(const std::string& path) {
    Assets& assets = Engine::current().assets();
    const auto shared = assets.parsed<ParticleSettings>(path, [&]() -> std::shared_ptr<ParticleSettings> {
        auto settings = parse(assets.read(path).value_or(""));
        if (!settings) return nullptr;
        settings->texture = besideFile(path, settings->texture);
        return std::make_shared<ParticleSettings>(std::move(*settings));
    });
    // The zero duration matters: with the default, `endless`, the system would count as emitting
    // for ever and `removeWhenFinished` would never take effect.
    return shared ? *shared : ParticleSettings{.duration = 0};
}

std::optional<ParticleSettings> ParticleSettings::parse(std::string_view xml) {
    const auto parsed = parsePlist(xml);
    // An absent count reads as 0 and is rejected here too.
    if (!parsed || parsed->number("maxParticles") < 1) return std::nullopt;
    const PlistDict& file = *parsed;
    const auto varying = [&](const std::string& name) {
        return Varying<float>{file.number(name), file.number(name + "Variance")};
    };
    const float maxParticles = std::min(file.number("maxParticles"), mostParticles);
    // An absent finish size reads as 0, so the particles shrink away; only an explicit -1 keeps
    // the start size. The acceleration variances are read by hand because their keys shorten the
    // name and so do not fit `varying`.
    return ParticleSettings{
        .maxParticles = static_cast<int>(maxParticles),
        .emissionRate = maxParticles / std::max(file.number("particleLifespan"), shortestLife),
        .duration = file.number("duration", endless),
        .life = varying("particleLifespan"),
        .positionVariance = {file.number("sourcePositionVariancex"), file.number("sourcePositionVariancey")},
        .angle = varying("angle"),
        .speed = varying("speed"),
        .gravity = {file.number("gravityx"), file.number("gravityy")},
        .radialAcceleration = {file.number("radialAcceleration"), file.number("radialAccelVariance")},
        .tangentialAcceleration = {file.number("tangentialAcceleration"),
                                   file.number("tangentialAccelVariance")},
        .startSize = varying("startParticleSize"),
        .endSize = varying("finishParticleSize"),
        .startRotation = varying("rotationStart"),
        .endRotation = varying("rotationEnd"),
        .startColor = {readColor(file, "startColor"), readColor(file, "startColorVariance")},
        .endColor = {readColor(file, "finishColor"), readColor(file, "finishColorVariance")},
        .blend = file.number("blendFuncDestination") == blendFactorOne ? Blend::Additive : Blend::Normal,
        .texture = file.text("textureFileName")};
}

}  // namespace zentaqo
