// What every workout shares: the exercise button, the repetitions counter (bottom left), the
// meter (its middle is the resting mark: the marker climbs the green top half with each tap and
// sinks into the red bottom half when the child stops) with its happy and sad marker, and the
// pop-up that grows when the character is too tired, shown at half size: a tired face, an
// arrow, a plate of food and a strong, happy face, so that it says without words that food
// comes first (a tap on it opens the food chooser).
#include <array>
#include <string>

#include "families.h"
#include "kit/arrows.h"
#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/text.h"
#include "kit/widgets.h"
#include "rig/character.h"

namespace tumblekin::pack {
namespace {

void exerciseButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect box = request.box();
    const double side = box.width;
    const Rect face = candyButton(cr, box, palette::coral, {side / 2, side * 0.07});
    emoji(cr, studio.emoji, "flexed-biceps", {face.centreX(), face.centreY() - 4},
          face.width * 0.58);
    // A tap mark: two arcs at the lower right, as on a touch screen.
    for (const double r : {14.0, 24.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, face.right() - 34, face.bottom() - 34, r, -2.6, -0.6);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_stroke(cr);
    }
}

void repetitionCounter(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect box = request.box();
    const int left = request.number();
    roundPlate(cr, {box.centreX(), box.centreY()}, box.width / 2 - 5,
               left == 0 ? palette::green : palette::blue);
    if (left == 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, box.centreX() - 18, box.centreY());
        cairo_line_to(cr, box.centreX() - 4, box.centreY() + 14);
        cairo_line_to(cr, box.centreX() + 20, box.centreY() - 14);
        cairo_set_line_width(cr, 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_stroke(cr);
        return;
    }
    label(cr, studio.font, std::to_string(left), {box.centreX(), box.centreY() - 2},
          {50, palette::white, darker(palette::blue, 0.6), 8});
}

void meterTrack(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    const Rect pill{6, 4, box.width - 12, box.height - 8};
    const auto shape = [&](cairo_t* c) { roundedRect(c, pill, pill.width / 2); };
    fillVertical(cr, shape, pill.y, pill.bottom(),
                 {{0, hex("#4fd15a")},
                  {0.45, hex("#b6ec5a")},
                  {0.5, hex("#ffd23f")},
                  {0.56, hex("#ff9a4a")},
                  {1, hex("#ff4a5a")}});
    {
        SavedState state(cr);
        clipTo(cr, shape);
        cairo_new_path(cr);
        cairo_rectangle(cr, pill.x + 4, pill.y, 6, pill.height);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
    // The resting mark at the middle.
    cairo_new_path(cr);
    cairo_move_to(cr, pill.x, box.height / 2);
    cairo_line_to(cr, pill.right(), box.height / 2);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
    strokeOutline(cr, shape, hex("#3b2a4a"), 3);
}

void meterMarker(cairo_t* cr, Studio&, const PictureRequest& request) {
    const bool happy = request.entry.name.find("happy") != std::string::npos;
    const Rect box = request.box();
    const Point c{box.centreX(), box.centreY()};
    const double r = box.width / 2 - 2;
    Shading shading;
    shading.outline = 2.5;
    shading.outlineColour = hex("#3b2a4a");
    shading.rimShift = {-1.5, -2};
    fillShaded(
        cr, [&](cairo_t* k) { circle(k, c, r); }, palette::white, shading);
    cairo_new_path(cr);
    circle(cr, {c.x - 6, c.y - 4}, 2.8);
    circle(cr, {c.x + 6, c.y - 4}, 2.8);
    setSource(cr, hex("#2d1e3a"));
    cairo_fill(cr);
    cairo_new_path(cr);
    if (happy) {
        cairo_move_to(cr, c.x - 8, c.y + 4);
        cairo_curve_to(cr, c.x - 4, c.y + 11, c.x + 4, c.y + 11, c.x + 8, c.y + 4);
    } else {
        cairo_move_to(cr, c.x - 7, c.y + 10);
        cairo_curve_to(cr, c.x - 3, c.y + 5, c.x + 3, c.y + 5, c.x + 7, c.y + 10);
    }
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void tiredPopup(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    // Shown at half size: few, big, bold things.
    const Rect box = request.box();
    const Rect paper = panel(cr, box, {palette::orange, hex("#fffaf0"), 44, 16, false, true});
    const double cy = paper.centreY() + 4;
    rig::Character tired;
    tired.face.expression = rig::Expression::Exhausted;
    rig::drawHead(cr, studio, tired, {paper.x + 100, cy + 10}, 0.72);
    straightArrow(cr, {paper.centreX() - 44, cy}, {paper.centreX() + 40, cy},
                  {22, palette::green, darker(palette::green, 0.5)});
    cairo_new_path(cr);
    ellipse(cr, {paper.right() - 104, cy + 52}, 92, 26);
    setSource(cr, palette::white);
    cairo_fill_preserve(cr);
    setSource(cr, hex("#8fb6d8"));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    sticker(cr, studio.emoji, "green-salad", {paper.right() - 128, cy + 6}, 120);
    sticker(cr, studio.emoji, "red-apple", {paper.right() - 56, cy - 26}, 84);
}

constexpr std::array<PictureRule, 5> kRules{{
    {"workout_up_btn.png", exerciseButton},
    {"workout_counter_#.png", repetitionCounter},
    {"workout_black_progress.png", meterTrack},
    {"workout_white_round_*.png", meterMarker},
    {"workout_popup.png", tiredPopup},
}};

}  // namespace

std::span<const PictureRule> workoutSharedPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
