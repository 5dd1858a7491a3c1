// The stage of the care scenes: the picnic table the character stands behind (hung from its top
// edge at (632, 237), so it runs down off the bottom of the screen: a deep tabletop under a
// gingham cloth where the plate, the blender, the glasses and the bottle stand, and the cloth's
// scalloped front), the side panel the thumbnails sit on, and its page button, which the panel
// turns a quarter to the left: its pictures are drawn turned a quarter to the right, so that
// the child sees an upright button pointing down to the next page and up to the first.
#include "care_stage.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "families.h"
#include "kit/cairo_handles.h"
#include "kit/icons.h"
#include "kit/paint.h"
#include "kit/widgets.h"

namespace tumblekin::pack {

Rect thumbnailCard(cairo_t* cr, Rect box, Colour rim) {
    const Rect card = box.inset(box.width * 0.06);
    const double radius = card.width * 0.22;
    const auto shape = [&](cairo_t* c) { roundedRect(c, card, radius); };
    dropShadow(cr, shape, {{0, 2.5}, 3, 0.3});
    fillVertical(cr, shape, card.y, card.bottom(), {{0, palette::white}, {1, hex("#f3f6fb")}});
    strokeOutline(cr, shape, rim, std::max(3.0, card.width * 0.04));
    return card.inset(card.width * 0.08);
}

void fillGlass(cairo_t* cr, const PathFn& shape) {
    cairo_new_path(cr);
    shape(cr);
    setSource(cr, kGlassBody);
    cairo_fill(cr);
}

void glassStreak(cairo_t* cr, double x, double top, double bottom, double width, double alpha) {
    SavedState state(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_stroke(cr);
}

namespace {

constexpr double kPi = std::numbers::pi;

// The table, in its picture: the cloth's back edge near the top, its front fold at kFold, the
// hem's scallops below; the legs stand under the hem.
constexpr double kBack = 10;
constexpr double kFold = 180;
constexpr double kHem = 222;
constexpr double kCheck = 64;  // one red and one white stripe across the front
const Colour kCloth = hex("#fff7f7");
const Colour kStripe = hex("#ff7f9f", 0.42);
const Colour kClothEdge = hex("#d9466e");

// How far from the middle a front x is at depth y of the top (the back edge is narrower).
double perspective(double y) {
    const double t = (y - kBack) / (kFold - kBack);
    return 0.94 + 0.06 * t;
}

void tableTop(cairo_t* c, double width) {
    const double middle = width / 2;
    const double backHalf = (middle - 8) * perspective(kBack);
    polygon(
        c,
        {{middle - backHalf, kBack}, {middle + backHalf, kBack}, {width - 4, kFold}, {4, kFold}});
}

void hemShape(cairo_t* c, double width) {
    const int scallops = 16;
    const double step = (width - 8) / scallops;
    cairo_new_sub_path(c);
    cairo_move_to(c, 4, kFold - 2);
    cairo_line_to(c, width - 4, kFold - 2);
    cairo_line_to(c, width - 4, kHem);
    for (int i = scallops - 1; i >= 0; --i) {
        const double x = 4 + i * step;
        cairo_curve_to(c, x + step * 0.8, kHem + 13, x + step * 0.2, kHem + 13, x, kHem);
    }
    cairo_close_path(c);
}

// Gingham: red stripes across and along, laid over each other so that the crossings are darker.
void gingham(cairo_t* cr, double width, double top, double bottom, bool onTheTop) {
    const double middle = width / 2;
    setSource(cr, kStripe);
    cairo_new_path(cr);
    for (double x = middle - kCheck * 7; x <= middle + kCheck * 7; x += kCheck) {
        const double half = kCheck / 4;
        const double topScale = onTheTop ? perspective(top) : 1;
        const double bottomScale = onTheTop ? perspective(bottom) : 1;
        polygon(cr, {{middle + (x - half - middle) * topScale, top},
                     {middle + (x + half - middle) * topScale, top},
                     {middle + (x + half - middle) * bottomScale, bottom},
                     {middle + (x - half - middle) * bottomScale, bottom}});
    }
    cairo_fill(cr);
    cairo_new_path(cr);
    if (onTheTop) {
        // Bands across, narrower towards the back: equal steps in depth seen in perspective.
        const double nearest = 1.0, farthest = 1.7;
        const int bands = 10;
        const auto rowY = [&](double z) {
            return bottom - (bottom - top) * (1 / nearest - 1 / z) / (1 / nearest - 1 / farthest);
        };
        for (int i = 0; i < bands; i += 2) {
            const double z0 = nearest + (farthest - nearest) * i / bands;
            const double z1 = nearest + (farthest - nearest) * (i + 1) / bands;
            cairo_rectangle(cr, 0, rowY(z1), width, rowY(z0) - rowY(z1));
        }
    } else {
        for (double y = top + kCheck / 4; y < bottom; y += kCheck) {
            cairo_rectangle(cr, 0, y, width, kCheck / 2);
        }
    }
    cairo_fill(cr);
}

void tableLeg(cairo_t* cr, double x) {
    Shading shading;
    shading.rimShift = {-3, 0};
    shading.outline = 4;
    fillShaded(
        cr,
        [&](cairo_t* c) {
            roundedRect(c, {x, kFold + 10, 34, 80}, 6);
        },
        palette::wood, shading);
}

void table(cairo_t* cr, Studio&, const PictureRequest& request) {
    const double width = request.width();
    for (const double x : {64.0, width - 98}) {
        tableLeg(cr, x);
    }
    const auto top = [&](cairo_t* c) { tableTop(c, width); };
    const auto hem = [&](cairo_t* c) { hemShape(c, width); };
    // The hem first, so that the top's outline lies over the fold.
    dropShadow(cr, hem, {{0, 5}, 6, 0.25});
    {
        SavedState state(cr);
        clipTo(cr, hem);
        cairo_new_path(cr);
        hem(cr);
        setSource(cr, kCloth);
        cairo_fill(cr);
        gingham(cr, width, kFold, kHem + 14, false);
        // The front hangs in the shade of the top, darkest under the fold.
        fillVertical(cr, hem, kFold, kHem + 14,
                     {{0, withAlpha(palette::ink, 0.22)},
                      {0.35, withAlpha(palette::ink, 0.08)},
                      {1, withAlpha(palette::ink, 0.12)}});
    }
    strokeOutline(cr, hem, kClothEdge, 4);
    {
        SavedState state(cr);
        clipTo(cr, top);
        cairo_new_path(cr);
        top(cr);
        setSource(cr, kCloth);
        cairo_fill(cr);
        gingham(cr, width, kBack, kFold, true);
        // Light from the front, a little shade at the back edge.
        fillVertical(cr, top, kBack, kFold,
                     {{0, withAlpha(palette::ink, 0.14)},
                      {0.25, withAlpha(palette::ink, 0)},
                      {1, withAlpha(palette::white, 0.18)}});
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, kFold - 7, width, 7);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
    }
    strokeOutline(cr, top, kClothEdge, 4);
}

// The side panel: a framed board on which the six thumbnails of a page stand.
void sidePanel(cairo_t* cr, Studio&, const PictureRequest& request) {
    PanelStyle style;
    style.rim = palette::purple;
    style.paper = hex("#f4efff");
    style.radius = 44;
    panel(cr, request.box(), style);
}

void pageButton(cairo_t* cr, Studio&, const PictureRequest& request) {
    const bool down = request.entry.name.find("Down") != std::string::npos;
    SavedState state(cr);
    cairo_translate(cr, request.width() / 2, request.height() / 2);
    cairo_rotate(cr, kPi / 2);
    const Rect upright{-request.height() / 2, -request.width() / 2, request.height(),
                       request.width()};
    const Rect face = candyButton(cr, upright, palette::yellow, {22, 7});
    drawIcon(cr, down ? Icon::Down : Icon::Up, {face.centreX(), face.centreY()}, face.width * 0.85);
}

constexpr std::array<PictureRule, 4> kRules{{
    {"foodview_table.png", table},
    {"foodview_panel.png", sidePanel},
    {"Food_Panel_Down.png", pageButton},
    {"Food_Panel_Up.png", pageButton},
}};

}  // namespace

std::span<const PictureRule> careStagePictures() {
    return kRules;
}

}  // namespace tumblekin::pack
