#pragma once
// The values of a particle definition file (a property list of numbers and strings).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct ParticleDefinition {
    int maxParticles = 0;
    float duration = -1;  // -1: emits for ever
    float emissionRate = 0;
    int emitterType = 0;  // 0 gravity, 1 radius
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    float lifespan = 1, lifespanVariance = 0;
    Vec2 gravity, sourcePositionVariance;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0}, finishColor,
        finishColorVariance{0, 0, 0, 0};
    float startSize = 0, startSizeVariance = 0, finishSize = -1, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    BlendFunc blend;
    std::string textureFileName;
    std::vector<std::uint8_t> textureImage;  // decoded embedded image bytes (PNG), if any
};

// What a definition may ask for: the pool of particles is made up front and every particle
// is moved each frame, and the embedded image is inflated into memory before it is decoded.
inline constexpr int kMaxParticles = 10000;
inline constexpr std::size_t kMaxEmbeddedImageBytes = std::size_t{16} << 20;

// Parses a definition file; nullopt with the reason in `error` for a missing or malformed file.
std::optional<ParticleDefinition> loadParticleDefinition(const std::filesystem::path& path,
                                                         std::string* error);
std::optional<ParticleDefinition> parseParticleDefinition(const std::string& xml,
                                                          std::string* error);

}  // namespace engine
