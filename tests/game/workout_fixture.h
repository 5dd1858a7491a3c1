#pragma once
// Plays a workout scene and reads back what a player sees of it: the marker's height and face,
// the character, the counter, the pop-up and the result panel.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/shell/game_state.h"
#include "engine/engine.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "tests/game/scene_fixture.h"
#include "tests/support/test_engine.h"

namespace workout_test {

using scene_test::findClass;
using scene_test::findSprite;
using scene_test::kFrame;
using scene_test::Lines;
using scene_test::SceneFactory;
using scene_test::walk;

inline constexpr engine::Vec2 kExerciseButton{201, 180};
inline constexpr const char* kHappy = "workout_white_round_happy.png";
inline constexpr const char* kSad = "workout_white_round_sad.png";
// The ten cheers of a counted repetition and of a chosen yoga pose.
inline const std::set<std::string> kCheers = {"Great effort.m4a",
                                              "Great 2.m4a",
                                              "Superb.m4a",
                                              "Sweet.m4a",
                                              "Outstanding performance.m4a",
                                              "Excelent.m4a",
                                              "Awesome.m4a",
                                              "Fantastic Work.m4a",
                                              "Alright you did it.m4a",
                                              "nicely done.m4a"};

class WorkoutFixture : public scene_test::SceneFixture {
  public:
    engine::Sprite& marker() {
        engine::Sprite* m =
            findSprite(layer(), [](const std::string& i) { return i == kHappy || i == kSad; });
        EXPECT_NE(m, nullptr);
        return *m;
    }
    float markerY() { return marker().position().y; }
    bool markerSad() { return marker().imageName() == kSad; }
    // The picture of the sprite at the given design point (character, counter, pop-up).
    engine::Sprite* spriteAt(engine::Vec2 at) {
        engine::Sprite* found = nullptr;
        for (engine::Node* n : layer().children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && s->position() == at)
                found = s;
        }
        return found;
    }
    std::string character() { return spriteAt({585, 334})->imageName(); }
    std::string counter() { return spriteAt({50, 90})->imageName(); }
    engine::Sprite* popup() {
        return findSprite(layer(), [](const std::string& i) { return i == "workout_popup.png"; });
    }
    engine::Node* resultPanel() {
        for (const char* name : {"LevelCompleteScreen", "LevelFailedScreen"}) {
            if (engine::Node* n = findClass(layer(), name))
                return n;
        }
        return nullptr;
    }
    std::string resultName() {
        engine::Node* n = resultPanel();
        return n ? n->className() : "";
    }

    // One tap on the exercise button: down, a frame, up, a frame.
    void tap() { t.sim.tap(kExerciseButton); }
    void taps(int n) {
        for (int i = 0; i < n; ++i)
            tap();
    }
    // Down, a frame, up; returns the time of the release (no frame after it).
    double pressAndRelease() {
        t.sim.down(kExerciseButton);
        t.sim.frames(1);
        t.sim.up(kExerciseButton);
        return now();
    }
    // Taps until the marker stands at the top again, then lets it settle there.
    void climbToTop(int tapsNeeded) {
        taps(tapsNeeded);
        t.sim.wait(0.25);
    }
    // Lets the marker sink until the sad face shows at the base.
    bool sinkToBase() {
        return waitUntil([this] { return markerSad(); });
    }
};

// One sample of the marker per frame.
struct MarkerSample {
    double time;
    float y;
    bool sad;
};

inline std::vector<MarkerSample> traceMarker(WorkoutFixture& w, double seconds) {
    std::vector<MarkerSample> out;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        w.t.sim.frames(1);
        out.push_back({w.now(), w.markerY(), w.markerSad()});
    }
    return out;
}

// When the marker first stands at `y` (after `from`), if ever.
inline std::optional<double> arrival(const std::vector<MarkerSample>& trace, float y,
                                     double from = 0) {
    for (const MarkerSample& s : trace) {
        if (s.time >= from && std::fabs(s.y - y) < 0.01f)
            return s.time;
    }
    return std::nullopt;
}

// True when the marker stands still at `y` for at least two frames.
inline bool restsAt(const std::vector<MarkerSample>& trace, float y) {
    for (std::size_t i = 1; i < trace.size(); ++i) {
        if (std::fabs(trace[i].y - y) < 0.01f && std::fabs(trace[i - 1].y - y) < 0.01f)
            return true;
    }
    return false;
}

// When the marker reaches each height in turn (each after the one before); -1 for never.
inline std::vector<double> arrivals(const std::vector<MarkerSample>& trace,
                                    const std::vector<float>& heights) {
    std::vector<double> out;
    double from = 0;
    for (float y : heights) {
        std::optional<double> at = arrival(trace, y, from);
        out.push_back(at ? *at : -1);
        if (at)
            from = *at;
    }
    return out;
}

}  // namespace workout_test
