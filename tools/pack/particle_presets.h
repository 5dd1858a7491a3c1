// Placeholder particle definitions: a table of emitter settings, one row per particle hint of
// the manifest, written as XML property lists in the common particle format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumblekin::placeholder {

struct Rgba {
    float r, g, b, a;
};

struct Vector2 {
    float x, y;
};

struct ParticlePreset {
    std::string_view hint;  // the manifest hint of the definitions that use this row
    int emitterType;        // 0 gravity, 1 radius
    int maxParticles;
    float duration;  // seconds; -1 emits for ever
    float emissionRate;
    float lifespan, lifespanVariance;
    float angle, angleVariance;  // degrees, 90 = up
    float speed, speedVariance;
    Vector2 gravity;
    float radialAcceleration, radialAccelVariance;
    float tangentialAcceleration, tangentialAccelVariance;
    float maxRadius, maxRadiusVariance, minRadius;  // radius emitters
    float rotatePerSecond, rotatePerSecondVariance;
    float startSize, startSizeVariance, finishSize, finishSizeVariance;
    float rotationStart, rotationStartVariance, rotationEnd, rotationEndVariance;
    Rgba startColor, startColorVariance, finishColor, finishColorVariance;
    Vector2 sourceVariance;
    int blendSource, blendDestination;  // GL blend enums: 770/771 normal, 770/1 additive
};

// The row for a manifest hint, or null.
const ParticlePreset* findParticlePreset(std::string_view hint);

// The hints the table knows, for messages.
std::vector<std::string_view> particleHints();

// The property list text of one definition.
std::string particlePlist(const ParticlePreset& preset, std::string_view textureFileName);

}  // namespace tumblekin::placeholder
