// The splash, the title screen and its settings column. The title screen's pieces stand on the
// room (main_bg_): the wheel spins, the punching bag swings from the middle of its top edge, the
// ball flies across, and the play button covers the title's lower left corner, so the title's
// letters keep to its upper part.
#include <array>
#include <cmath>
#include <numbers>

#include "families.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "rig/character.h"

namespace tumblekin::pack {
namespace {

// Eight drawing functions paint onto a cairo context, and a table pairs each with a picture name.
// titlePictures hands that table out, so a function is reached through its entry there. The
// functions share no mutable state: sizes come from the request, fonts and emoji from the studio.
// Paint goes on back to front, so the order of calls within a function decides what covers what.
constexpr double kPi = std::numbers::pi;

void splashPicture(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect box = request.box();
    // Sunbeams turning about the character, the play button below it at (538, 565).
    fillVertical(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 0, box.width, box.height); }, 0,
                 box.height, {{0, hex("#ffe9a8")}, {1, hex("#ffb3cf")}});
    const Point centre{box.width / 2, box.height * 0.42};
    cairo_new_path(cr);
    // Sixteen wedges, each half as wide as the step between them, leave equal gaps: the first runs
    // from 0 to 11.25 degrees and the next starts at 22.5.
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        cairo_move_to(cr, centre.x, centre.y);
        // The 1400 has to exceed the distance from the centre to the furthest corner, or the
        // beams' outer ends show inside the picture.
        cairo_line_to(cr, centre.x + 1400 * std::cos(a), centre.y + 1400 * std::sin(a));
        cairo_line_to(cr, centre.x + 1400 * std::cos(a + kPi / 16),
                      centre.y + 1400 * std::sin(a + kPi / 16));
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    // One fill for the whole path; the wedges meet only at the centre, so the 0.3 white stays
    // even.
    cairo_fill(cr);
    hill(cr, box, box.height * 0.8, 18, 0.8, palette::grass);
    flowers(cr, {0, box.height * 0.86, box.width, box.height * 0.12}, 40, 11);
    rig::Character character;
    character.face.expression = rig::Expression::Happy;
    character.outfit.shirt = palette::yellow;
    character.outfit.shorts = palette::blue;
    character.pose.leftShoulder = character.pose.rightShoulder = 135;
    character.pose.leftElbow = character.pose.rightElbow = -25;
    character.pose.leftHip = character.pose.rightHip = 14;
    // The point given is the hips, not the feet. They lie below the beams' centre (0.58 of the
    // height against 0.42), on the same vertical line.
    rig::drawFront(cr, studio, character, {centre.x, box.height * 0.58}, 0.62);
    // x and y are fractions of the picture, but size is in canvas units, so a larger canvas
    // spreads the stickers without enlarging them.
    const struct {
        double x, y, size;
        const char* name;
    } kThings[] = {{0.18, 0.25, 90, "red-apple"}, {0.82, 0.24, 90, "soccer-ball"},
                   {0.12, 0.6, 80, "carrot"},     {0.88, 0.6, 84, "basketball"},
                   {0.3, 0.1, 50, "star"},        {0.7, 0.12, 56, "red-heart"}};
    for (const auto& thing : kThings) {
        sticker(cr, studio.emoji, thing.name, {box.width * thing.x, box.height * thing.y},
                thing.size);
    }
}

void splashPlay(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect face = candyButton(cr, request.box(), palette::green, {request.height() / 2.2});
    // Centred on the face that candyButton returns rather than on the whole picture, so the icon
    // follows the face if the button's shape changes.
    drawIcon(cr, Icon::Play, {face.centreX(), face.centreY()}, face.height * 0.8);
}

void titleRoom(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect box = request.box();
    room(cr, box, 560);
    // These three stand at fixed canvas points; only the room takes the picture's size. They come
    // after it because it would paint over them.
    window(cr, {640, 80, 300, 230});
    wallClock(cr, {470, 130}, 40);
    shelf(cr, studio, {250, 240, 200, 16});
}

void gameTitle(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect box = request.box();
    // Rainbow letters, one colour each, bouncing a little; the lower left stays free for the
    // play button.
    const std::string_view word = "Tumblekin";
    // Indexed by letter without wrapping: nine colours for nine letters. A longer word needs more
    // colours, or the loop reads past the end.
    const Colour colours[] = {palette::coral,  palette::orange, palette::yellow,
                              palette::green,  palette::teal,   palette::blue,
                              palette::purple, palette::pink,   palette::red};
    const double size = 104;
    // The word is measured whole, but the loop closes its eight gaps by 4 each, 32 in all. If the
    // letter widths add up to the word's, that moves the row's middle 16 to the left, and the 8
    // gives back half.
    double x = box.width * 0.5 - labelWidth(cr, studio.font, word, size) / 2 + 8;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Takes one byte as one letter, which holds for plain ASCII only; an accented UTF-8 letter
        // would be split.
        const std::string letter(1, word[i]);
        const double width = labelWidth(cr, studio.font, letter, size);
        // Canvas y grows downwards, so -8 raises: the T is placed at y 88, the u at 102.
        const double lift = (i % 2 == 0 ? -8 : 6);
        label(cr, studio.font, letter, {x + width / 2, 96 + lift},
              {size, colours[i], hex("#5a2a4a"), 16, Align::Centre});
        x += width - 4;
    }
    sticker(cr, studio.emoji, "sparkles", {box.width - 36, 36}, 52);
}

void spinningWheel(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    const Point c{box.centreX(), box.centreY()};
    // The inset of 6 leaves room inside the picture for the rim's outline and the shadow.
    const double r = std::min(box.width, box.height) / 2 - 6;
    const Colour colours[] = {palette::coral, palette::yellow, palette::green,
                              palette::blue,  palette::purple, palette::pink};
    dropShadow(cr, [&](cairo_t* k) { circle(k, c, r); }, {{0, 3}, 4, 0.3});
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, c.x, c.y);
        // With the centre as current point, cairo_arc first draws a line out to the arc's start,
        // and closing the path adds the other straight side. Slice 1 covers 60 to 120 degrees.
        cairo_arc(cr, c.x, c.y, r, i * kPi / 3, (i + 1) * kPi / 3);
        cairo_close_path(cr);
        setSource(cr, colours[i]);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // The half step puts the dot on its slice's middle line, 30 degrees for slice 0. It
        // reaches from 0.5 to 0.74 of the radius, clear of both hub and rim.
        const double a = (i + 0.5) * kPi / 3;
        cairo_new_path(cr);
        circle(cr, {c.x + r * 0.62 * std::cos(a), c.y + r * 0.62 * std::sin(a)}, r * 0.12);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
        cairo_fill(cr);
    }
    strokeOutline(
        cr, [&](cairo_t* k) { circle(k, c, r); }, hex("#5a2a4a"), 5);
    // Last, to cover the point where the six slices meet.
    roundPlate(cr, c, r * 0.2, palette::white);
}

void punchingBag(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    const double cx = box.centreX();
    // Straps from the hook at the top middle (the sprite's anchor) to the bag.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 4);
    cairo_line_to(cr, cx - 26, 46);
    // A second move starts a separate strap, so one stroke draws both without joining their lower
    // ends.
    cairo_move_to(cr, cx, 4);
    cairo_line_to(cr, cx + 26, 46);
    cairo_set_line_width(cr, 5);
    setSource(cr, hex("#5a4a5a"));
    cairo_stroke(cr);
    // Spans y 0 to 12, touching the top edge and hiding the join of the straps at y 4.
    roundPlate(cr, {cx, 6}, 6, hex("#b8b0c0"));
    // Starting at 44 and 56 shorter than the picture, the bag ends 12 above the bottom edge.
    const Rect bag{cx - 44, 44, 88, box.height - 56};
    Shading shading;
    shading.rimShift = {-8, 0};
    shading.gloss = Rect{bag.x + 10, bag.y + 14, 22, bag.height * 0.6};
    shading.outline = 4;
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, bag, 38); }, palette::red, shading);
    // Painted after the shading, so the upper band crosses the gloss instead of lying under it.
    for (const double y : {bag.y + 26, bag.bottom() - 30}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, bag.x + 3, y, bag.width - 6, 12);
        setSource(cr, hex("#ffd23f"));
        cairo_fill(cr);
    }
}

void titleBall(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    // Sized from the width alone, so the picture must be about as tall as it is wide, or the ball
    // is cut off.
    emoji(cr, studio.emoji, "volleyball", {request.width() / 2, request.height() / 2},
          request.width() * 0.94, false);
}

void bigPlay(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    roundIconButton(cr, box, palette::coral, Icon::Play);
}

// The count is part of the type: a ninth rule needs it raised, and removing a rule without
// lowering it leaves an empty entry at the end.
constexpr std::array<PictureRule, 8> kRules{{
    {"splash_orvanta_landscape.png", splashPicture},
    {"play_portrait.png", splashPlay},
    {"main_bg_.png", titleRoom},
    {"main_title_english.png", gameTitle},
    {"main_rotate_btn.png", spinningWheel},
    {"main_punching_bag.png", punchingBag},
    {"main_ball.png", titleBall},
    {"main_play_button.png", bigPlay},
}};

}  // namespace

std::span<const PictureRule> titlePictures() {
    // The span only points at kRules, which lives as long as the program, so callers may keep it.
    return kRules;
}

}  // namespace tumblekin::pack
