#pragma once
// The pop-up that ends a sports game: a dimmer over the play field, a board, up to three stars
// for the score (60, 120 and 250 points), the result text, a voice, and the level and replay
// buttons. It is built hidden with the scene and opened 3 s after time-up; while it is open the
// dimmer takes every touch that falls on it, so nothing behind it can be caught.

#include <array>

#include "Classes/sports/sport_variant.h"
#include "Classes/widgets/image_button.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class GameOverPopUp {
  public:
    static constexpr std::array<int, 3> kStarThresholds = {60, 120, 250};

    GameOverPopUp(engine::Layer& scene, const SportVariant& variant);

    // Adds the pop-up's nodes to the scene.
    void build();
    // Disables the buttons and hides every node of the pop-up.
    void close();
    // Shows the pop-up and rates the score: stars, text, voices, particles.
    void open(int score);

    void Star_Partical_Show(int star);
    void Level_Complete_Sound();
    void PopUp_LevelAction();
    void PopUp_ReplayAction();

  private:
    void showButton(const ImageButton& button, bool shown);
    void dropStar(int star);
    void showSuccessText();
    void pulse(engine::MenuItem& button);

    engine::Layer& scene_;
    const SportVariant& variant_;
    ImageButton dimmer_, board_, level_, replay_;
    std::array<engine::Sprite*, 3> emptyStars_{}, fullStars_{};
    engine::Label* result_ = nullptr;
    std::array<engine::ParticleSystem*, 3> starParticles_{};
    engine::ParticleSystem* completion_ = nullptr;
};

}  // namespace tumblekin
