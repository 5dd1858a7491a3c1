#include "engine/nodes/particle_system.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/services/log.h"

namespace engine {

// One live particle. It is born at the emitter's world position of that moment (`origin`) and
// then moves on its own (free positioning); `offset` is its place relative to that origin, in
// the emitter's units, so the node's scale and rotation still shape the effect when drawn.
struct ParticleSystem::Particle {
    Vec2 origin;
    Vec2 spawn;  // the source-position spread, the start of `offset`
    Vec2 offset;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // gravity mode
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    // radius mode
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

namespace {

constexpr int kRadiusMode = 1;

// A uniform real in [-1, 1) from the game's generator: a variance's spread.
float spread() {
    return current().effectsRandom().uniformReal(-1.0f, 2.0f);
}

float vary(float base, float variance) {
    return base + variance * spread();
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Color4F varyColor(const Color4F& base, const Color4F& variance) {
    // Drawn in this order so that a seed gives the same colours everywhere.
    float r = clamp01(vary(base.r, variance.r));
    float g = clamp01(vary(base.g, variance.g));
    float b = clamp01(vary(base.b, variance.b));
    float a = clamp01(vary(base.a, variance.a));
    return {r, g, b, a};
}

Vec2 linearPart(const Affine& t, Vec2 v) {
    return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y};
}

float meanScale(const Affine& t) {
    return (std::hypot(t.a, t.b) + std::hypot(t.c, t.d)) / 2;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    return createNode<ParticleSystem>(file);
}

bool ParticleSystem::init(const std::string& file) {
    file_ = file;
    std::string reason;
    auto definition = loadParticleDefinition(current().assetDir() / file, &reason);
    if (!definition) {
        // An empty system: no particles, draws nothing, and the scene goes on.
        warn("particles: cannot load '%s': %s", file.c_str(), reason.c_str());
        def_ = ParticleDefinition{};
        active_ = false;
        return true;
    }
    initWithDefinition(*definition);
    loadTexture();
    return true;
}

bool ParticleSystem::initWithDefinition(const ParticleDefinition& definition) {
    def_ = definition;
    particles_.clear();
    particles_.reserve(static_cast<std::size_t>(std::clamp(def_.maxParticles, 0, 1000)));
    emitCounter_ = 0;
    elapsed_ = 0;
    active_ = def_.maxParticles > 0;
    return active_;
}

// The named image file, next to the definition, else the image embedded in the definition.
void ParticleSystem::loadTexture() {
    std::string named;
    if (!def_.textureFileName.empty()) {
        named =
            (std::filesystem::path(file_).parent_path() / def_.textureFileName).generic_string();
    }
    std::error_code ec;
    bool namedExists =
        !named.empty() && std::filesystem::exists(current().textures().pathOf(named), ec);
    if (namedExists || (def_.textureImage.empty() && !named.empty())) {
        texture_ = current().textures().load(named);  // logs once when it is broken
    } else if (!def_.textureImage.empty()) {
        texture_ = current().textures().addEncoded(file_ + "#texture", def_.textureImage);
    }
}

void ParticleSystem::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

void ParticleSystem::setTexture(const std::string& file) {
    texture_ = current().textures().load(file);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    emitCounter_ = 0;
    elapsed_ = 0;
    active_ = def_.maxParticles > 0;
}

std::size_t ParticleSystem::particleCount() const {
    return particles_.size();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    lastTime_ = current().director().time();
    scheduleTimer(
        TimerKey::named(this, "particles"),
        [this] {
            double now = current().director().time();
            update(static_cast<float>(now - lastTime_));
            lastTime_ = now;
        },
        0, kRepeatForever, 0);
}

void ParticleSystem::onExit() {
    unscheduleTimer(TimerKey::named(this, "particles"));
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    if (dt <= 0)
        return;
    if (active_ && def_.emissionRate > 0) {
        const double interval = 1.0 / def_.emissionRate;
        const auto capacity = static_cast<std::size_t>(std::max(def_.maxParticles, 0));
        if (particles_.size() < capacity)
            emitCounter_ += dt;
        while (particles_.size() < capacity && emitCounter_ > interval) {
            emit();
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // A negative duration (the files use -1) emits for ever.
        if (def_.duration >= 0 && elapsed_ > def_.duration)
            stopSystem();
    }
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive > 0)
            advance(p, dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
    if (autoRemoveOnFinish_ && !active_ && particles_.empty())
        removeFromParent();
}

void ParticleSystem::emit() {
    Particle p;
    p.timeToLive = std::max(0.0f, vary(def_.lifespan, def_.lifespanVariance));
    if (p.timeToLive <= 0)
        return;
    p.origin = convertToWorldSpace({0, 0});
    p.spawn = {vary(0, def_.sourcePositionVariance.x), vary(0, def_.sourcePositionVariance.y)};
    p.offset = p.spawn;

    p.color = varyColor(def_.startColor, def_.startColorVariance);
    Color4F end = varyColor(def_.finishColor, def_.finishColorVariance);
    const float life = p.timeToLive;
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                    (end.b - p.color.b) / life, (end.a - p.color.a) / life};

    p.size = std::max(0.0f, vary(def_.startSize, def_.startSizeVariance));
    // A finish size of -1 keeps the start size for the whole life.
    if (def_.finishSize != -1) {
        float endSize = std::max(0.0f, vary(def_.finishSize, def_.finishSizeVariance));
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = vary(def_.rotationStart, def_.rotationStartVariance);
    float endRotation = vary(def_.rotationEnd, def_.rotationEndVariance);
    p.deltaRotation = (endRotation - p.rotation) / life;

    const float direction = degreesToRadians(vary(def_.angle, def_.angleVariance));
    if (def_.emitterType == kRadiusMode) {
        float startRadius = vary(def_.maxRadius, def_.maxRadiusVariance);
        p.radius = startRadius;
        p.deltaRadius = (def_.minRadius - startRadius) / life;
        p.angle = direction;
        p.degreesPerSecond =
            degreesToRadians(vary(def_.rotatePerSecond, def_.rotatePerSecondVariance));
        p.offset = p.spawn + Vec2{std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    } else {
        float speed = vary(def_.speed, def_.speedVariance);
        p.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
        p.radialAccel = vary(def_.radialAcceleration, def_.radialAccelVariance);
        p.tangentialAccel = vary(def_.tangentialAcceleration, def_.tangentialAccelVariance);
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (def_.emitterType == kRadiusMode) {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.offset = p.spawn + Vec2{std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    } else {
        // Radial acceleration pushes away from the emission point, tangential turns around it.
        Vec2 radial;
        float distance = std::hypot(p.offset.x, p.offset.y);
        if (distance > 0)
            radial = p.offset * (1.0f / distance);
        Vec2 tangential{-radial.y, radial.x};
        Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + def_.gravity;
        p.velocity = p.velocity + acceleration * dt;
        p.offset = p.offset + p.velocity * dt;
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::draw(DrawList& out, const Affine& world) const {
    if (particles_.empty())
        return;
    ParticlesDraw command;
    command.texture = texture_;
    command.blend = def_.blend;
    command.particles.reserve(particles_.size());
    const float scale = meanScale(world);
    const float fade = static_cast<float>(opacity()) / 255.0f;
    for (const Particle& p : particles_) {
        Color4F color{clamp01(p.color.r), clamp01(p.color.g), clamp01(p.color.b),
                      clamp01(p.color.a) * fade};
        command.particles.push_back(ParticleQuad{p.origin + linearPart(world, p.offset),
                                                 p.size * scale, p.rotation, color});
    }
    out.add(std::move(command));
}

void ParticleSystem::describe(NodeDescription& out) const {
    Node::describe(out);
    if (!file_.empty())
        out.image = file_;
    if (texture_ && !texture_->name.empty())
        out.texture = texture_->name;
}

}  // namespace engine
