// What a particle system emits, as a ".plist" definition or the flower preset gives it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace zentaqo {

/// Each particle takes `value` plus `variance` times a random number from -1 to 1.
template <class T>
struct Varying {
    T value{};
    T variance{};
};

/// Red, green, blue and alpha. What a particle draws from them is clamped to 0 to 1.
using ParticleColor = std::array<float, 4>;

constexpr ParticleColor particleColor(Color color, float alpha) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, alpha};
}

/// Lengths, directions and gravity are in the emitter's own frame.
struct ParticleSettings {
    static constexpr float endless = -1;
    static constexpr float sameAsStart = -1;

    int maxParticles = 0;
    float emissionRate = 0;    ///< particles a second
    float duration = endless;  ///< seconds of emitting
    Varying<float> life;
    Vec2 positionVariance;
    Varying<float> angle;  ///< degrees anticlockwise from the x axis
    Varying<float> speed;
    Vec2 gravity;
    Varying<float> radialAcceleration;
    Varying<float> tangentialAcceleration;
    Varying<float> startSize;
    Varying<float> endSize{sameAsStart};
    Varying<float> startRotation;
    Varying<float> endRotation;
    Varying<ParticleColor> startColor;
    Varying<ParticleColor> endColor;
    Blend blend = Blend::Normal;
    std::string texture;

    /// Petals that swirl out in all directions, without end.
    static ParticleSettings flower(int maxParticles);
    /// Emits nothing when the file is missing or damaged.
    static ParticleSettings load(const std::string& path);
    /// `texture` is left as the file gives it, relative to the file.
    static std::optional<ParticleSettings> parse(std::string_view xml);
};

}  // namespace zentaqo
