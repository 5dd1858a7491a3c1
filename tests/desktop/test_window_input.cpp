// The window's input on SDL's dummy video driver: the game's surface is the 4:3 box of the
// window, whatever its size, and a click lands on the canvas point drawn under it; a click on
// the bars beside the picture is no touch.

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <vector>

#include "desktop/canvas_box.h"
#include "desktop/window_input.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "tests/support/test_engine.h"

namespace {

using namespace tumblekin::desktop;

TEST(CanvasBox, IsTheLargestCentredBoxOfTheCanvasShapeInWholePixels) {
    struct Case {
        engine::Size window;
        engine::Rect box;
    };
    const Case cases[] = {
        {{1024, 768}, {{0, 0}, {1024, 768}}},
        {{1280, 720}, {{160, 0}, {960, 720}}},   // wide: bars left and right
        {{800, 900}, {{0, 150}, {800, 600}}},    // tall: bars above and below
        {{1001, 500}, {{167, 0}, {667, 500}}},   // odd sizes round to whole pixels
        {{2048, 1536}, {{0, 0}, {2048, 1536}}},  // a high-density drawable
        {{0, 0}, {}},
    };
    for (const Case& c : cases) {
        const engine::Rect box = canvasBox(c.window);
        EXPECT_EQ(box.origin, c.box.origin) << c.window.width << " x " << c.window.height;
        EXPECT_EQ(box.size, c.box.size) << c.window.width << " x " << c.window.height;
    }
}

// Where the game's touches land on the canvas.
struct TouchRecorder : engine::Layer {
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        for (engine::Touch* t : touches)
            began.push_back(t->location());
    }
    std::vector<engine::Vec2> began;
};

class WindowInputTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 1024, 768, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        auto scene = engine::Scene::create();
        recorder = scene->addChild(std::make_unique<TouchRecorder>());
        recorder->setTouchEnabled(true);
        t->director().setDesignResolution(kCanvasShape, engine::ResolutionPolicy::ExactFit);
        t->director().runWithScene(std::move(scene));
    }
    void TearDown() override {
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void resize(WindowInput& input, int w, int h) {
        SDL_SetWindowSize(window, w, h);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        input.handle(e);
    }

    // Presses and lets go of the left button at a window point; where the press landed.
    std::optional<engine::Vec2> click(WindowInput& input, int x, int y) {
        recorder->began.clear();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            input.handle(e);
        }
        if (recorder->began.empty())
            return std::nullopt;
        return recorder->began.front();
    }

    testing_support::TestEngine t;
    SDL_Window* window = nullptr;
    TouchRecorder* recorder = nullptr;
};

TEST_F(WindowInputTest, ClicksLandWhereTheCanvasIsDrawnAtEverySize) {
    struct Case {
        int width, height;  // the window
        int x, y;           // the click, in window points
        std::optional<engine::Vec2> lands;
    };
    const Case cases[] = {
        {1024, 768, 512, 384, engine::Vec2{512, 384}},
        {1024, 768, 0, 767, engine::Vec2{0, 1}},
        {1280, 720, 640, 360, engine::Vec2{512, 384}},  // the middle stays the middle
        {1280, 720, 160, 0, engine::Vec2{0, 768}},      // the picture's top left corner
        {1280, 720, 880, 540, engine::Vec2{768, 192}},
        {1280, 720, 100, 360, std::nullopt},  // on the bar to the left
        {1280, 720, 1200, 360, std::nullopt},
        {800, 900, 400, 450, engine::Vec2{512, 384}},
        {800, 900, 200, 300, engine::Vec2{256, 576}},
        {800, 900, 400, 100, std::nullopt},  // on the bar above
    };
    WindowInput input(t.get(), window);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << " at " << c.x << ", " << c.y);
        resize(input, c.width, c.height);
        EXPECT_EQ(t->director().frameSize(), canvasBox({float(c.width), float(c.height)}).size);
        std::optional<engine::Vec2> landed = click(input, c.x, c.y);
        ASSERT_EQ(landed.has_value(), c.lands.has_value());
        if (landed) {
            EXPECT_NEAR(landed->x, c.lands->x, 1.5);
            EXPECT_NEAR(landed->y, c.lands->y, 1.5);
        }
    }
}

TEST_F(WindowInputTest, TheSurfaceTheGameStartsWithIsTheBox) {
    SDL_SetWindowSize(window, 1280, 720);
    WindowInput input(t.get(), window);
    EXPECT_EQ(input.surfaceSize(), (engine::Size{960, 720}));
    EXPECT_EQ(t->director().frameSize(), (engine::Size{960, 720}));
}

}  // namespace
