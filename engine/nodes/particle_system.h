#pragma once
// Particles from a definition file in the common property-list particle format (gravity and
// radius modes). A missing or malformed file gives an empty system and a log line.

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/node.h"
#include "engine/resources/particle_definition.h"
#include "engine/resources/texture.h"

namespace engine {

class ParticleSystem : public Node {
  public:
    ParticleSystem();
    ~ParticleSystem() override;
    static std::unique_ptr<ParticleSystem> create(const std::string& file);
    bool init(const std::string& file);
    bool initWithDefinition(const ParticleDefinition& definition);

    void setTexture(std::shared_ptr<Texture> texture);
    void setTexture(const std::string& file);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& fileName() const { return file_; }
    bool isActive() const { return active_; }
    void stopSystem();
    void resetSystem();
    std::size_t particleCount() const;
    // A burst that should not outlive its effect: once it has stopped emitting and its last
    // particle has died, the system takes itself off its parent.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    const ParticleDefinition& definition() const { return def_; }

    void onEnter() override;
    void onExit() override;
    void describe(NodeDescription& out) const override;

  protected:
    void draw(DrawList& out, const Affine& world) const override;

  private:
    struct Particle;
    void update(float dt);
    void emit();
    void advance(Particle& p, float dt) const;
    void loadTexture();
    std::string file_;
    ParticleDefinition def_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    double emitCounter_ = 0;
    double elapsed_ = 0;
    double lastTime_ = 0;  // director time of the last update, for the frame's length
    bool active_ = false;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
