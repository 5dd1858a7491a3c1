// Every scene of the game, played on the pack the build draws through its characteristic
// moments (the start, a child's taps all over the screen, a long wait for the games and
// workouts to end), shows only pictures that are in the pack, of the manifest's size and not
// fully transparent.
#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/care/dressup_view.h"
#include "Classes/care/food_view.h"
#include "Classes/care/juice_view.h"
#include "Classes/care/medical_view.h"
#include "Classes/menus/choose_activity_view.h"
#include "Classes/menus/choose_work_out.h"
#include "Classes/menus/food_select_view.h"
#include "Classes/menus/hello_world.h"
#include "Classes/menus/splash_activity.h"
#include "Classes/menus/sports_select_view.h"
#include "Classes/shell/game_state.h"
#include "Classes/sports/basket_ball_play_area.h"
#include "Classes/sports/foot_ball_play_area.h"
#include "Classes/sports/rugby_play_area.h"
#include "Classes/sports/tennis_play_area.h"
#include "Classes/workouts/abs_view.h"
#include "Classes/workouts/cardio_view.h"
#include "Classes/workouts/chest_view.h"
#include "Classes/workouts/lower_arm_view.h"
#include "Classes/workouts/lower_leg_view.h"
#include "Classes/workouts/neck_view.h"
#include "Classes/workouts/upper_arm_view.h"
#include "Classes/workouts/upper_leg_view.h"
#include "Classes/yoga/yoga_view.h"
#include "asset_check.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "manifest.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

namespace fs = std::filesystem;

// Parsed once and kept until the program ends, so the entry pointers that find() returns can be
// used without copying.
const Manifest& gameManifest() {
    static const Manifest manifest = parseManifest(embeddedManifest());
    return manifest;
}

// What is wrong with one picture of the pack, or "" (decoded once per name).
std::string pictureProblem(const fs::path& pack, const std::string& name) {
    // Checked before the file is touched: a picture lying in the pack still counts as a problem if
    // the manifest does not list it as an image.
    const ManifestEntry* entry = gameManifest().find(name);
    if (!entry || entry->kind != AssetKind::Image) {
        return "not a picture of the manifest";
    }
    png_image image{};
    // libpng's simplified reader refuses a png_image whose version is not set; the other fields
    // must start at zero, which the braces see to.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, (pack / name).c_str())) {
        return "missing or not a PNG";
    }
    // Set between the two read calls: the first has read the header, the second converts to this
    // format. Whatever the file stores, pixels then come as four bytes with alpha last, and
    // PNG_IMAGE_SIZE depends on the format too.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    const bool read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    png_image_free(&image);
    if (!read) {
        return "does not decode";
    }
    if (width != entry->width || height != entry->height) {
        return "is " + std::to_string(width) + "x" + std::to_string(height) +
               ", the manifest says " + std::to_string(entry->width) + "x" +
               std::to_string(entry->height);
    }
    // Alpha is at bytes 3, 7, 11 and so on. One pixel that is not fully transparent is enough, so
    // most of a picture need not be read.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 0) {
            return "";
        }
    }
    return "is fully transparent";
}

// Walks the tree depth first, reporting each node before its children. It does not ask whether a
// node is visible, so hidden pictures are checked as well. Names can be reported many times; the
// caller sorts that out.
void visit(engine::Node& node, const std::function<void(const std::string&)>& picture) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        sprite && !sprite->imageName().empty()) {
        picture(sprite->imageName());
    }
    // A timer draws through a sprite it holds, so that sprite is asked for here instead of relying
    // on it being among the children.
    if (auto* timer = dynamic_cast<engine::ProgressTimer*>(&node); timer && timer->sprite()) {
        picture(timer->sprite()->imageName());
    }
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(&node);
        particles && particles->texture()) {
        picture(particles->texture()->name);
    }
    for (engine::Node* child : node.children()) {
        visit(*child, picture);
    }
}

struct SceneCase {
    const char* name;
    // A function rather than a finished scene, so that the scene is made inside the test, once the
    // engine runs and the game state is set.
    std::unique_ptr<engine::Scene> (*make)();
    // Cases that leave this out play at full health; UpperLegViewExhausted plays the same scene at
    // 0.
    float health = 100;
};

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

class ScenePictures : public ::testing::TestWithParam<SceneCase> {
  protected:
    ScenePictures() : t({.assetDir = TUMBLEKIN_ASSET_DIR}) {}

    // Looks at every picture in the running scene's tree.
    void look(const std::string& moment) {
        // Asked for anew at every look, because a tap may have led to another scene; from then on
        // that scene's pictures are checked.
        engine::Scene* scene = t->director().runningScene();
        ASSERT_NE(scene, nullptr) << moment;
        visit(*scene, [&](const std::string& name) {
            ++looked_;
            // A new name goes in with an empty text and is decoded once; later sightings reuse the
            // stored answer. With some fifty looks per scene, decoding every time would be slow.
            auto [known, fresh] = problems_.try_emplace(name);
            if (fresh) {
                known->second = pictureProblem(TUMBLEKIN_ASSET_DIR, name);
            }
            if (!known->second.empty()) {
                // try_emplace leaves an existing entry alone, so the message keeps the first
                // moment the picture was seen.
                failures_.try_emplace(name, known->second + " (first seen " + moment + ")");
            }
        });
    }

    testing_support::TestEngine t;
    std::map<std::string, std::string> problems_;  // per picture name
    std::map<std::string, std::string> failures_;  // picture: what is wrong, when first seen
    // Counts sightings, repeats included. Without it, a scene whose tree held no pictures would
    // pass with nothing checked.
    int looked_ = 0;
};

TEST_P(ScenePictures, ShowOnlyWholePicturesOfThePack) {
    resetGameState();
    // Set after the reset, which could otherwise overwrite it, and before the scene is made, so
    // that the scene can already read it while it is being built.
    health_value = GetParam().health;
    t->director().runWithScene(GetParam().make());
    t.sim.wait(0.5);
    look("at the start");
    t.sim.wait(3.5);
    look("after 4 s");
    // A child's taps all over the screen, looking after each.
    for (float y = 80; y < 768; y += 130) {
        // Rows at y 80 to 730 and columns at x 80 to 990, 130 apart: 6 * 8 = 48 taps. With 0.35 s
        // after each, the round lasts 16.8 s of simulated time.
        for (float x = 80; x < 1024; x += 130) {
            t.sim.tap({x, y});
            t.sim.wait(0.35);
            look("after a tap at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        }
    }
    t.sim.wait(30);
    look("after 30 s more");
    EXPECT_GT(looked_, 0);
    // Reported once per picture at the end, so one bad picture neither stops the playthrough nor
    // fills the log at every look.
    for (const auto& [name, failure] : failures_) {
        ADD_FAILURE() << name << " " << failure;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scenes, ScenePictures, ::testing::Values(
    SceneCase{"SplashActivity", &SplashActivity::scene},
    SceneCase{"HelloWorld", &HelloWorld::scene},
    SceneCase{"ChooseActivityView", &ChooseActivityView::scene},
    SceneCase{"ChooseWorkOut", &ChooseWorkOut::scene},
    SceneCase{"SportsSelectView", &SportsSelectView::scene},
    SceneCase{"FoodSelectView", &FoodSelectView::scene},
    SceneCase{"UpperLegView", &UpperLegView::scene},
    SceneCase{"UpperLegViewExhausted", &UpperLegView::scene, 0},
    SceneCase{"LowerLegView", &LowerLegView::scene},
    SceneCase{"CardioView", &CardioView::scene},
    SceneCase{"ChestView", &ChestView::scene},
    SceneCase{"UpperArmView", &UpperArmView::scene},
    SceneCase{"LowerArmView", &LowerArmView::scene},
    SceneCase{"NeckView", &NeckView::scene},
    SceneCase{"AbsView", &AbsView::scene},
    SceneCase{"YogaView", &YogaView::scene},
    SceneCase{"FoodView", &FoodView::scene, 20},
    SceneCase{"JuiceView", &JuiceView::scene, 20},
    SceneCase{"MedicalView", &MedicalView::scene, 20},
    SceneCase{"DressupView", &DressupView::scene},
    SceneCase{"BasketBall_PlayArea", &BasketBall_PlayArea::scene},
    SceneCase{"FootBall_PlayArea", &FootBall_PlayArea::scene},
    SceneCase{"Rugby_PlayArea", &Rugby_PlayArea::scene},
    SceneCase{"Tennis_PlayArea", &Tennis_PlayArea::scene}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace tumblekin
