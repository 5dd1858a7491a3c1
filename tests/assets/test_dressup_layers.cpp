// The dress-up room's worn layers lie over the character's body and face at their places on the
// screen: hair must leave the brows and eyes free, goggles must cover the eyes, a shirt must stay
// off the chin and show the hands in front of it, pants must leave the shoes' soles to be seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "asset_check.h"
#include "manifest.h"
#include "picture_maker.h"
#include "pictures/dressup_stage.h"

namespace tumblekin {
namespace {

using pack::Point;
using pack::Rect;
namespace stage = pack::dressup;

const ManifestEntry& entryNamed(const std::string& name) {
    static const Manifest manifest = parseManifest(embeddedManifest());
    const auto found = std::find_if(manifest.entries.begin(), manifest.entries.end(),
                                    [&](const ManifestEntry& e) { return e.name == name; });
    EXPECT_NE(found, manifest.entries.end()) << name;
    return *found;
}

// The share of a screen rectangle that a picture with its top left at `at` covers (alpha above
// a sixteenth), counting the part of the rectangle inside the picture.
double coveredShare(cairo_surface_t* image, Point at, Rect screen) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int x0 = std::max(0, static_cast<int>(screen.x - at.x));
    const int y0 = std::max(0, static_cast<int>(screen.y - at.y));
    const int x1 = std::min(width, static_cast<int>(screen.right() - at.x));
    const int y1 = std::min(height, static_cast<int>(screen.bottom() - at.y));
    int covered = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = x0; x < x1; ++x) {
            covered += (row[x] >> 24) > 16 ? 1 : 0;
            ++all;
        }
    }
    return all == 0 ? -1 : static_cast<double>(covered) / all;
}

constexpr Point kHead = stage::kHead;
constexpr double kEyes = kHead.y + stage::kEyeY;
// Both eyes with their brows, the middle of each eye, the chin, each hand, each sole.
constexpr Rect kBrowsAndEyes{kHead.x - 68, kHead.y - 70, 136, kEyes + 31 - (kHead.y - 70)};
constexpr Rect kLeftEye{kHead.x - 42 - 18, kEyes - 22, 36, 44};
constexpr Rect kRightEye{kHead.x + 42 - 18, kEyes - 22, 36, 44};
constexpr Rect kChin{kHead.x - 45, kHead.y + 58, 90, 40};
constexpr Rect kLeftHand{stage::kHips.x - 106, stage::kHips.y - 30, 12, 12};
constexpr Rect kRightHand{stage::kHips.x + 94, stage::kHips.y - 30, 12, 12};
constexpr Rect kLeftSole{stage::kHips.x - 78, stage::kHips.y + 144, 36, 10};
constexpr Rect kRightSole{stage::kHips.x + 42, stage::kHips.y + 144, 36, 10};

TEST(DressupLayers, EveryItemFitsTheBodyAndTheFace) {
    const struct Check {
        const char* what;
        Rect area;
        double least, most;  // the share of the area the layer may cover
    } kHairChecks[] = {{"brows and eyes", kBrowsAndEyes, 0, 0}},
      kGogglesChecks[] = {{"left eye", kLeftEye, 0.4, 1}, {"right eye", kRightEye, 0.4, 1}},
      kShirtChecks[] = {{"chin", kChin, 0, 0},
                        {"left hand", kLeftHand, 1, 1},
                        {"right hand", kRightHand, 1, 1}},
      kPantsChecks[] = {{"left sole", kLeftSole, 0, 0}, {"right sole", kRightSole, 0, 0}};
    const struct Category {
        const char* name;  // the worn layer's file name, numbered
        int items;
        Point at;
        std::span<const Check> checks;
    } kCategories[] = {
        {"dressup_hair_%d.png", 15, stage::kHairAt, kHairChecks},
        {"dressup_gogles_%d.png", 15, stage::kGogglesAt, kGogglesChecks},
        {"dressup_shirt_%d.png", 17, stage::kShirtAt, kShirtChecks},
        {"dressup_pent_%d.png", 15, stage::kPantsAt, kPantsChecks},
    };
    pack::Studio studio(pack::ArtFolder{TUMBLEKIN_ART_DIR});
    for (const Category& category : kCategories) {
        for (int n = 1; n <= category.items; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, category.name, n);
            const auto painted =
                pack::paintPicture(studio, entryNamed(name), 1, pack::pictureFamilies());
            ASSERT_TRUE(painted.image) << name << ": " << painted.problem;
            for (const Check& check : category.checks) {
                const double share = coveredShare(painted.image.get(), category.at, check.area);
                EXPECT_GE(share, check.least) << name << " over the " << check.what;
                EXPECT_LE(share, check.most) << name << " over the " << check.what;
            }
        }
    }
}

}  // namespace
}  // namespace tumblekin
