// The workout and yoga frames are the character in motion: wherever a movement takes the head,
// the arms, the feet or a prop, it stays inside its picture, so no frame shows a figure cut off
// at the edge of its canvas.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "asset_check.h"
#include "manifest.h"
#include "pictures/registry.h"

namespace tumblekin {
namespace {

namespace fs = std::filesystem;

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// Which edges of an ARGB picture have a pixel that is not fully transparent.
std::string touchedEdges(cairo_surface_t* image) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const auto opaque = [&](int x, int y) {
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
        return (*pixel >> 24) != 0;
    };
    std::string edges;
    const auto check = [&](const char* edge, int x0, int y0, int dx, int dy, int count) {
        for (int i = 0; i < count; ++i) {
            if (opaque(x0 + dx * i, y0 + dy * i)) {
                edges += edges.empty() ? edge : std::string(", ") + edge;
                return;
            }
        }
    };
    check("top", 0, 0, 1, 0, width);
    check("bottom", 0, height - 1, 1, 0, width);
    check("left", 0, 0, 0, 1, height);
    check("right", width - 1, 0, 0, 1, height);
    return edges;
}

TEST(FigurePictures, WorkoutAndYogaFramesStayInsideTheirPictures) {
    const Manifest manifest = parseManifest(embeddedManifest());
    ASSERT_TRUE(manifest.errors.empty()) << manifest.errors.front();
    const fs::path pack = TUMBLEKIN_ASSET_DIR;
    int frames = 0;
    for (const ManifestEntry& entry : manifest.entries) {
        const auto match = pack::findPicture(entry.name, pack::pictureFamilies());
        if (entry.kind != AssetKind::Image || hintStyle(entry) != "character" || !match ||
            (match->family->name != "workouts" && match->family->name != "yoga")) {
            continue;
        }
        ++frames;
        const std::unique_ptr<cairo_surface_t, SurfaceRelease> image(
            cairo_image_surface_create_from_png((pack / entry.name).c_str()));
        ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS) << entry.name;
        const std::string edges = touchedEdges(image.get());
        EXPECT_TRUE(edges.empty()) << entry.name << " is cut at its " << edges << " edge";
    }
    // The eight workouts' 139 frames and the seven yoga poses' three frames each.
    EXPECT_EQ(frames, 160);
}

}  // namespace
}  // namespace tumblekin
