#include "particle_presets.h"

#include <charconv>

namespace tumblekin::placeholder {
namespace {

constexpr int kSrcAlpha = 770;          // GL_SRC_ALPHA
constexpr int kOneMinusSrcAlpha = 771;  // GL_ONE_MINUS_SRC_ALPHA
constexpr int kOne = 1;                 // GL_ONE: additive glow

constexpr Rgba kNoVariance{0, 0, 0, 0};

// Columns, in the order of ParticlePreset: hint, emitter type, max particles, duration, emission
// rate, lifespan and its variance, angle and variance, speed and variance, gravity, radial and
// tangential acceleration with variances, max radius and variance, min radius, rotation per
// second and variance, start and finish size with variances, start and end rotation with
// variances, start colour, its variance, finish colour, its variance, source position variance,
// blend source and destination.
// clang-format off
constexpr ParticlePreset kPresets[] = {
    // Result screen corners: a steady golden sparkle.
    {"stars, endless sparkle", 0, 50, -1, 20, 1.5f, 0.5f, 90, 180, 60, 30, {0, -30}, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 28, 10, 6, 4, 0, 180, 360, 180,
     {1, 0.95f, 0.5f, 1}, {0, 0.05f, 0.3f, 0}, {1, 1, 1, 0}, kNoVariance, {40, 40},
     kSrcAlpha, kOne},
    // A star falling into place on the sports pop-up.
    {"stars, short burst", 0, 40, 0.3f, 130, 0.9f, 0.3f, 90, 180, 180, 60, {0, -200}, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 30, 8, 4, 2, 0, 180, 360, 180,
     {1, 0.85f, 0.3f, 1}, {0, 0.1f, 0.2f, 0}, {1, 1, 0.8f, 0}, kNoVariance, {5, 5},
     kSrcAlpha, kOne},
    // Coloured paper raining over a won sports game.
    {"confetti, celebration", 0, 150, 3, 50, 3, 1, 270, 30, 80, 40, {0, -60}, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 20, 6, 16, 6, 0, 180, 720, 360,
     {0.6f, 0.6f, 0.6f, 1}, {0.4f, 0.4f, 0.4f, 0}, {0.6f, 0.6f, 0.6f, 0.8f}, {0.4f, 0.4f, 0.4f, 0},
     {400, 20}, kSrcAlpha, kOneMinusSrcAlpha},
    // Clouds drifting slowly leftwards across the sports sky.
    {"clouds, slow drift", 0, 12, -1, 0.25f, 45, 5, 180, 3, 25, 8, {0, 0}, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 180, 50, 200, 50, 0, 0, 0, 0,
     {1, 1, 1, 0.85f}, {0, 0, 0, 0.1f}, {1, 1, 1, 0.85f}, kNoVariance, {0, 60},
     kSrcAlpha, kOneMinusSrcAlpha},
    // Hearts bursting out when the character has been cared for.
    {"hearts, burst", 0, 40, 0.5f, 80, 1.4f, 0.4f, 90, 70, 220, 80, {0, -100}, -50, 0, 0, 0,
     0, 0, 0, 0, 0, 40, 12, 20, 8, 0, 20, 0, 20,
     {1, 0.3f, 0.45f, 1}, {0, 0.1f, 0.1f, 0}, {1, 0.5f, 0.6f, 0}, kNoVariance, {10, 10},
     kSrcAlpha, kOneMinusSrcAlpha},
    // Crumbs falling from a bitten dish (the scene sets the dish's own texture).
    {"crumbs, short burst", 0, 25, 0.15f, 160, 0.8f, 0.2f, 270, 60, 140, 50, {0, -500}, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 14, 5, 8, 3, 0, 180, 360, 180,
     {1, 1, 1, 1}, kNoVariance, {1, 1, 1, 0}, kNoVariance, {15, 10},
     kSrcAlpha, kOneMinusSrcAlpha},
    // Fruit pieces raining down from the top edge after a drink.
    {"fruit rain, falling from the top", 0, 80, 2.5f, 30, 4, 1, 270, 10, 120, 40, {0, -80},
     0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 8, 26, 8, 0, 180, 360, 360,
     {1, 1, 1, 1}, kNoVariance, {1, 1, 1, 0.6f}, kNoVariance, {512, 0},
     kSrcAlpha, kOneMinusSrcAlpha},
    // Bubbles swirling slowly round the dress-up room.
    {"bubbles, slow swirl", 1, 60, -1, 8, 7, 2, 0, 360, 0, 0, {0, 0}, 0, 0, 0, 0,
     420, 80, 20, 12, 6, 40, 20, 50, 20, 0, 0, 0, 0,
     {1, 1, 1, 0.5f}, {0.2f, 0.2f, 0.2f, 0.2f}, {1, 1, 1, 0}, kNoVariance, {0, 0},
     kSrcAlpha, kOneMinusSrcAlpha},
    // Sparkles around a piece of clothing that has just been put on.
    {"sparkles, green burst", 0, 50, 0.35f, 150, 0.7f, 0.2f, 90, 180, 150, 60, {0, -60}, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 26, 8, 2, 1, 0, 180, 360, 180,
     {0.4f, 1, 0.5f, 1}, {0.1f, 0, 0.1f, 0}, {0.4f, 1, 0.5f, 0}, kNoVariance, {40, 40},
     kSrcAlpha, kOne},
    {"sparkles, blue burst", 0, 50, 0.35f, 150, 0.7f, 0.2f, 90, 180, 150, 60, {0, -60}, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 26, 8, 2, 1, 0, 180, 360, 180,
     {0.4f, 0.7f, 1, 1}, {0.1f, 0.1f, 0, 0}, {0.4f, 0.7f, 1, 0}, kNoVariance, {40, 40},
     kSrcAlpha, kOne},
    {"sparkles, pink burst", 0, 50, 0.35f, 150, 0.7f, 0.2f, 90, 180, 150, 60, {0, -60}, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 26, 8, 2, 1, 0, 180, 360, 180,
     {1, 0.45f, 0.8f, 1}, {0, 0.1f, 0.1f, 0}, {1, 0.45f, 0.8f, 0}, kNoVariance, {40, 40},
     kSrcAlpha, kOne},
};
// clang-format on

std::string number(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

void addReal(std::string& xml, std::string_view key, float value) {
    xml += "    <key>" + std::string(key) + "</key>\n    <real>" + number(value) + "</real>\n";
}

void addInteger(std::string& xml, std::string_view key, int value) {
    xml += "    <key>" + std::string(key) + "</key>\n    <integer>" + std::to_string(value) +
           "</integer>\n";
}

void addString(std::string& xml, std::string_view key, std::string_view value) {
    xml += "    <key>" + std::string(key) + "</key>\n    <string>" + std::string(value) +
           "</string>\n";
}

void addColour(std::string& xml, std::string_view prefix, const Rgba& colour) {
    const std::string p(prefix);
    addReal(xml, p + "Red", colour.r);
    addReal(xml, p + "Green", colour.g);
    addReal(xml, p + "Blue", colour.b);
    addReal(xml, p + "Alpha", colour.a);
}

}  // namespace

const ParticlePreset* findParticlePreset(std::string_view hint) {
    for (const ParticlePreset& preset : kPresets) {
        if (preset.hint == hint) {
            return &preset;
        }
    }
    return nullptr;
}

std::vector<std::string_view> particleHints() {
    std::vector<std::string_view> hints;
    for (const ParticlePreset& preset : kPresets) {
        hints.push_back(preset.hint);
    }
    return hints;
}

std::string particlePlist(const ParticlePreset& p, std::string_view textureFileName) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    addInteger(xml, "maxParticles", p.maxParticles);
    addReal(xml, "angle", p.angle);
    addReal(xml, "angleVariance", p.angleVariance);
    addReal(xml, "duration", p.duration);
    addInteger(xml, "blendFuncSource", p.blendSource);
    addInteger(xml, "blendFuncDestination", p.blendDestination);
    addColour(xml, "startColor", p.startColor);
    addColour(xml, "startColorVariance", p.startColorVariance);
    addColour(xml, "finishColor", p.finishColor);
    addColour(xml, "finishColorVariance", p.finishColorVariance);
    addReal(xml, "startParticleSize", p.startSize);
    addReal(xml, "startParticleSizeVariance", p.startSizeVariance);
    addReal(xml, "finishParticleSize", p.finishSize);
    addReal(xml, "finishParticleSizeVariance", p.finishSizeVariance);
    addReal(xml, "sourcePositionx", 0);  // the particle system's node gives the position
    addReal(xml, "sourcePositiony", 0);
    addReal(xml, "sourcePositionVariancex", p.sourceVariance.x);
    addReal(xml, "sourcePositionVariancey", p.sourceVariance.y);
    addReal(xml, "rotationStart", p.rotationStart);
    addReal(xml, "rotationStartVariance", p.rotationStartVariance);
    addReal(xml, "rotationEnd", p.rotationEnd);
    addReal(xml, "rotationEndVariance", p.rotationEndVariance);
    addInteger(xml, "emitterType", p.emitterType);
    addReal(xml, "gravityx", p.gravity.x);
    addReal(xml, "gravityy", p.gravity.y);
    addReal(xml, "speed", p.speed);
    addReal(xml, "speedVariance", p.speedVariance);
    addReal(xml, "radialAcceleration", p.radialAcceleration);
    addReal(xml, "radialAccelVariance", p.radialAccelVariance);
    addReal(xml, "tangentialAcceleration", p.tangentialAcceleration);
    addReal(xml, "tangentialAccelVariance", p.tangentialAccelVariance);
    addReal(xml, "maxRadius", p.maxRadius);
    addReal(xml, "maxRadiusVariance", p.maxRadiusVariance);
    addReal(xml, "minRadius", p.minRadius);
    addReal(xml, "rotatePerSecond", p.rotatePerSecond);
    addReal(xml, "rotatePerSecondVariance", p.rotatePerSecondVariance);
    addReal(xml, "particleLifespan", p.lifespan);
    addReal(xml, "particleLifespanVariance", p.lifespanVariance);
    addReal(xml, "emissionRate", p.emissionRate);
    addString(xml, "textureFileName", textureFileName);
    xml += "</dict>\n</plist>\n";
    return xml;
}

}  // namespace tumblekin::placeholder
