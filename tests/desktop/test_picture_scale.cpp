// The game with the 2x pictures on a surface of twice the pixels, in both renderers: its
// screenshot shrunk to 1024 x 768 is the 1x screenshot, closely, and it carries detail that the
// 1x screenshot enlarged does not have (energy above what a 1024 x 768 picture can hold).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "desktop/headless.h"
#include "desktop/script.h"
#include "engine/nodes/label.h"
#include "engine/nodes/scene.h"
#include "engine/resources/png_codec.h"
#include "tests/support/test_engine.h"

namespace {

using namespace tumblekin::desktop;
using engine::Image;

// The hub: pictures, buttons and the title label.
constexpr const char* kToTheHub = "tap 538 203\nwait 2.5\ntap 324 240\nwait 2.5\n";

struct Shot {
    Image image;
    engine::Rect title;  // the hub's title label, canvas points
};

// The first label under a node, depth first.
const engine::Label* firstLabel(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        return label;
    for (const engine::Node* child : node.children()) {
        if (const engine::Label* found = firstLabel(*child))
            return found;
    }
    return nullptr;
}

// The screenshot of the hub at a picture scale, or nullopt (with the reason failed).
std::optional<Shot> screenshotAt(int scale, RendererKind renderer,
                                 const std::filesystem::path& out) {
    Options options;
    options.mode = Mode::Headless;
    options.assets = TUMBLEKIN_TEST_ASSETS;
    options.out = out;
    options.scale = scale;
    options.renderer = renderer;
    std::ostringstream host, lines, errors;
    std::string error;
    auto game = HeadlessGame::start(options, host, error);
    if (!game) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    ScriptRunner runner(game->engine(), game->runnerSettings("shot.tks"), lines, errors);
    auto parsed = tumblekin::script::parseScript(std::string(kToTheHub) + "screenshot shot.png\n");
    if (parsed.error || runner.run(parsed.commands) != 0) {
        ADD_FAILURE() << errors.str();
        return std::nullopt;
    }
    const engine::Label* title = firstLabel(*game->engine().director().runningScene());
    std::optional<Image> image = engine::decodePngFile(out / "shot.png");
    if (!image || title == nullptr) {
        ADD_FAILURE() << "no screenshot, or no label on the hub";
        return std::nullopt;
    }
    return Shot{std::move(*image), title->worldBoundingBox()};
}

// The part of a screenshot of `scale` pixels a point that shows a canvas rectangle.
Image crop(const Image& image, engine::Rect points, int scale) {
    const int left = static_cast<int>(points.minX()) * scale;
    const int top = static_cast<int>(768 - points.maxY()) * scale;
    Image part{static_cast<int>(points.size.width) * scale,
               static_cast<int>(points.size.height) * scale,
               {}};
    for (int y = 0; y < part.height; ++y) {
        const auto* row = &image.rgba[(static_cast<std::size_t>(top + y) * image.width + left) * 4];
        part.rgba.insert(part.rgba.end(), row, row + static_cast<std::size_t>(part.width) * 4);
    }
    return part;
}

double channel(const Image& image, int x, int y, int c) {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + c];
}

double luma(const Image& image, int x, int y) {
    return 0.299 * channel(image, x, y, 0) + 0.587 * channel(image, x, y, 1) +
           0.114 * channel(image, x, y, 2);
}

// Each 2 x 2 block averaged into one pixel.
Image shrinkByTwo(const Image& big) {
    Image small{big.width / 2, big.height / 2, {}};
    small.rgba.resize(static_cast<std::size_t>(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                const double sum =
                    channel(big, 2 * x, 2 * y, c) + channel(big, 2 * x + 1, 2 * y, c) +
                    channel(big, 2 * x, 2 * y + 1, c) + channel(big, 2 * x + 1, 2 * y + 1, c);
                small.rgba[(static_cast<std::size_t>(y) * small.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(sum / 4));
            }
        }
    }
    return small;
}

// Twice the size each way, between the pixels by straight lines (what stretching a picture does).
Image enlargeByTwo(const Image& small) {
    Image big{small.width * 2, small.height * 2, {}};
    big.rgba.resize(static_cast<std::size_t>(big.width) * big.height * 4);
    for (int y = 0; y < big.height; ++y) {
        const double sy = std::clamp((y + 0.5) / 2 - 0.5, 0.0, small.height - 1.0);
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, small.height - 1);
        for (int x = 0; x < big.width; ++x) {
            const double sx = std::clamp((x + 0.5) / 2 - 0.5, 0.0, small.width - 1.0);
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, small.width - 1);
            const double fx = sx - x0, fy = sy - y0;
            for (int c = 0; c < 4; ++c) {
                const double top =
                    channel(small, x0, y0, c) * (1 - fx) + channel(small, x1, y0, c) * fx;
                const double bottom =
                    channel(small, x0, y1, c) * (1 - fx) + channel(small, x1, y1, c) * fx;
                big.rgba[(static_cast<std::size_t>(y) * big.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return big;
}

// The mean difference of the colour channels, 0 to 255.
double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            for (int c = 0; c < 3; ++c)
                sum += std::fabs(channel(a, x, y, c) - channel(b, x, y, c));
        }
    }
    return sum / (3.0 * a.width * a.height);
}

// The energy of the brightness above half the picture's own resolution: what is left once each
// 2 x 2 block is replaced by its mean, on the grid of blocks that leaves least. A picture
// enlarged from one of half the size has little: smoothly enlarged, little anywhere; enlarged
// by repeating each pixel, none on the grid its pixels were repeated on.
double detailEnergy(const Image& image) {
    double least = std::numeric_limits<double>::infinity();
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            double sum = 0;
            for (int y = dy; y + 1 < image.height; y += 2) {
                for (int x = dx; x + 1 < image.width; x += 2) {
                    const double block[4] = {luma(image, x, y), luma(image, x + 1, y),
                                             luma(image, x, y + 1), luma(image, x + 1, y + 1)};
                    const double mean = (block[0] + block[1] + block[2] + block[3]) / 4;
                    for (double v : block)
                        sum += (v - mean) * (v - mean);
                }
            }
            least = std::min(least, sum / (static_cast<double>(image.width) * image.height));
        }
    }
    return least;
}

class TwiceTheResolution : public testing::TestWithParam<RendererKind> {
  protected:
    testing_support::TempDir folder;
};

// Measured on the hub: a mean difference of about 1 (of 255) shrunk; 2.7 times the detail of the
// 1x screenshot enlarged, and 3 to 4 times in its title label (text stretched from 1x glyphs
// has less than the enlarged screenshot).
TEST_P(TwiceTheResolution, ShrunkItIsThe1xPictureEnlargedItHasMoreDetail) {
    const std::optional<Shot> single = screenshotAt(1, GetParam(), folder.path() / "1x");
    const std::optional<Shot> twice = screenshotAt(2, GetParam(), folder.path() / "2x");
    ASSERT_TRUE(single && twice);
    ASSERT_EQ(single->image.width, 1024);
    ASSERT_EQ(single->image.height, 768);
    ASSERT_EQ(twice->image.width, 2048);
    ASSERT_EQ(twice->image.height, 1536);
    // The label is where it was, as large.
    ASSERT_EQ(single->title.origin, twice->title.origin);
    ASSERT_EQ(single->title.size, twice->title.size);

    EXPECT_LT(meanDifference(shrinkByTwo(twice->image), single->image), 3.0);
    const Image enlarged = enlargeByTwo(single->image);
    EXPECT_GT(detailEnergy(twice->image), 2 * detailEnergy(enlarged));
    // The text is drawn from glyphs of twice the pixels, not stretched.
    const double text = detailEnergy(crop(twice->image, twice->title, 2));
    const double textEnlarged = detailEnergy(crop(enlarged, single->title, 2));
    EXPECT_GT(text, 2 * textEnlarged);
}

INSTANTIATE_TEST_SUITE_P(DrawnBy, TwiceTheResolution,
                         testing::Values(RendererKind::Sdl, RendererKind::Gles2),
                         [](const auto& info) {
                             return info.param == RendererKind::Sdl ? "Sdl" : "Gles2";
                         });

}  // namespace
