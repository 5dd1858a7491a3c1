// The medicine scene's pictures, drawn for where the scene puts them (design points, y up):
// - the panel's three treatments as big icons on candy buttons, and the six capsules to choose
//   from; a chosen capsule waits on the table at (667, 150) and goes into the mouth;
// - the protein set: the tub (516, 168) with its powder (514, 243) showing in its open mouth
//   under the lid (514, 239); the spoon, held by the end of its handle (its anchor, 80 % along
//   and 90 % up), home at (754, 116) with its bowl to the left; the spoonful that drops into
//   the glass;
// - the injection. The syringe that the finger carries (Move_Injection) lies flat on the table;
//   carried, the scene turns it 150 degrees, and its dark twin marks the place on the arm where
//   it goes. There it stands in four pieces, all turned 150 degrees, stacked along the push
//   the child gives it (right and down, towards the arm): the plunger's thumb rest 80 points
//   above the barrel's middle, the barrel, and ahead of the barrel the liquid piece with the
//   needle, whose tip touches the arm by the pulsing site marker. Each piece's picture "up" is
//   that push, so the syringe is drawn across these pictures, not along them.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "care_stage.h"
#include "families.h"
#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/widgets.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- capsules ----

struct CapsuleColours {
    const char* left;
    const char* right;
};

// Capsule n of the panel, from the top.
constexpr std::array<CapsuleColours, 6> kCapsules{{
    {"#ff5a5f", "#ffffff"},
    {"#45a7ff", "#ffd23f"},
    {"#5dcc4a", "#ffffff"},
    {"#9b7bff", "#ff9ed0"},
    {"#ffa62b", "#fff1a8"},
    {"#2fc7b5", "#ffffff"},
}};

const CapsuleColours& capsuleOf(const PictureRequest& request) {
    return kCapsules[static_cast<std::size_t>(std::clamp(request.number(), 1, 6) - 1)];
}

// A two-coloured capsule lying along its length, centred on centre, turned by angle (radians).
void capsule(cairo_t* cr, const CapsuleColours& colours, Point centre, double length,
             double angle) {
    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, angle);
    const double thick = length * 0.42;
    const Rect body{-length / 2, -thick / 2, length, thick};
    const auto shape = [&](cairo_t* c) { roundedRect(c, body, thick / 2); };
    dropShadow(cr, shape, {{0, thick * 0.12}, thick * 0.12, 0.25});
    {
        SavedState halves(cr);
        clipTo(cr, shape);
        cairo_new_path(cr);
        cairo_rectangle(cr, body.x, body.y, length / 2, thick);
        setSource(cr, hex(colours.left));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, body.y, length / 2, thick);
        setSource(cr, hex(colours.right));
        cairo_fill(cr);
        // Shade below, a shine along the top.
        cairo_new_path(cr);
        cairo_rectangle(cr, body.x, thick * 0.12, length, thick);
        cairo_set_source_rgba(cr, 0.16, 0.1, 0.23, 0.14);
        cairo_fill(cr);
        cairo_new_path(cr);
        roundedRect(cr, {body.x + thick * 0.3, -thick * 0.34, length - thick * 0.6, thick * 0.2},
                    thick * 0.1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, body.y);
        cairo_line_to(cr, 0, body.bottom());
        cairo_set_line_width(cr, std::max(1.5, thick * 0.06));
        cairo_set_source_rgba(cr, 0.16, 0.1, 0.23, 0.35);
        cairo_stroke(cr);
    }
    strokeOutline(cr, shape, darker(hex(colours.left), 0.55), std::max(2.0, thick * 0.1));
}

void capsuleThumbnail(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect face = thumbnailCard(cr, request.box(), hex("#b9a6ff"));
    capsule(cr, capsuleOf(request), {face.centreX(), face.centreY()}, face.width * 1.05, -kPi / 4);
}

void capsuleProp(cairo_t* cr, Studio&, const PictureRequest& request) {
    capsule(cr, capsuleOf(request), {request.width() / 2, request.height() / 2 - 1},
            request.width() - 8, 0);
}

// ---- the protein set ----

const Colour kTub = palette::orange;
const Colour kTubLid = palette::purple;
const Colour kPowder = hex("#f7e7c6");

// The tub's open mouth, in the tub's picture (the powder and the lid are placed on it).
constexpr Point kMouth{78, 10};
constexpr double kMouthHalf = 62;

void powderSpeckles(cairo_t* cr, Rect area, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = area.x + std::fmod(i * 37.0, area.width);
        const double y = area.y + std::fmod(i * 17.0 + i * i * 3.0, area.height);
        cairo_new_path(cr);
        circle(cr, {x, y}, 1.6);
        setSource(cr, withAlpha(hex("#c9a46a"), 0.7));
        cairo_fill(cr);
    }
}

// A heap of powder with its foot on the ellipse (centre, half, depth) and its top `height` up.
void powderHeap(cairo_t* cr, Point centre, double half, double depth, double height) {
    const auto heap = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, centre.x - half, centre.y);
        cairo_curve_to(c, centre.x - half * 0.6, centre.y - height * 0.9, centre.x - half * 0.3,
                       centre.y - height, centre.x, centre.y - height);
        cairo_curve_to(c, centre.x + half * 0.3, centre.y - height, centre.x + half * 0.6,
                       centre.y - height * 0.9, centre.x + half, centre.y);
        cairo_curve_to(c, centre.x + half, centre.y + depth * 1.3, centre.x - half,
                       centre.y + depth * 1.3, centre.x - half, centre.y);
        cairo_close_path(c);
    };
    Shading shading;
    shading.rim = 0.12;
    shading.rimShift = {-half * 0.1, -height * 0.15};
    shading.gloss =
        Rect{centre.x - half * 0.55, centre.y - height * 0.95, half * 0.6, height * 0.4};
    shading.outline = std::clamp(half / 12, 1.5, 3.0);
    shading.outlineColour = hex("#c9a46a");
    fillShaded(cr, heap, kPowder, shading);
    SavedState state(cr);
    clipTo(cr, heap);
    powderSpeckles(cr, {centre.x - half, centre.y - height, half * 2, height + depth}, 14);
}

// The protein tub with a strong arm on its label; its mouth shows the powder's surface.
void proteinTub(cairo_t* cr, Studio& studio, Rect box) {
    SavedState state(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / 160, box.height / 140);
    const auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kMouth.x - 66, 12);
        cairo_line_to(c, kMouth.x - 60, 122);
        cairo_curve_to(c, kMouth.x - 58, 136, kMouth.x - 40, 136, kMouth.x, 136);
        cairo_curve_to(c, kMouth.x + 40, 136, kMouth.x + 58, 136, kMouth.x + 60, 122);
        cairo_line_to(c, kMouth.x + 66, 12);
        cairo_close_path(c);
    };
    Shading shading;
    shading.rimShift = {-10, -4};
    shading.gloss = Rect{kMouth.x - 58, 20, 30, 100};
    shading.outline = 4.5;
    fillShaded(cr, body, kTub, shading);
    // The label band with the arm.
    {
        SavedState label(cr);
        clipTo(cr, body);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 44, 160, 62);
        setSource(cr, palette::cream);
        cairo_fill(cr);
        strokeOutline(
            cr, [](cairo_t* c) { cairo_rectangle(c, -4, 44, 168, 62); }, darker(kTub, 0.45), 3);
    }
    emoji(cr, studio.emoji, "flexed-biceps", {kMouth.x, 75}, 54, false);
    // The rim round the mouth, and the powder inside it.
    const auto rim = [](cairo_t* c) { ellipse(c, kMouth, kMouthHalf + 6, 12); };
    fillShaded(cr, rim, darker(kTub, 0.1), {0.2, {0, -2}, {}, 0.3, 4, {}});
    cairo_new_path(cr);
    ellipse(cr, {kMouth.x, kMouth.y + 1}, kMouthHalf - 2, 8);
    setSource(cr, kPowder);
    cairo_fill(cr);
}

void proteinBox(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    proteinTub(cr, studio, request.box());
}

// The powder piled in the tub's mouth: its foot is the mouth, 35 points down in this picture.
void tubPowder(cairo_t* cr, Studio&, const PictureRequest& request) {
    powderHeap(cr, {request.width() / 2, 34}, kMouthHalf - 6, 5, 24);
}

// The lid sits over the mouth and the heap: a short drum with ridges.
void tubLid(cairo_t* cr, Studio&, const PictureRequest& request) {
    const double middle = request.width() / 2, half = request.width() / 2 - 6;
    const auto drum = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, middle - half, 10);
        cairo_line_to(c, middle - half, 28);
        cairo_curve_to(c, middle - half, 38, middle + half, 38, middle + half, 28);
        cairo_line_to(c, middle + half, 10);
        cairo_close_path(c);
    };
    Shading shading;
    shading.outline = 4;
    shading.rimShift = {-6, -2};
    fillShaded(cr, drum, kTubLid, shading);
    {
        SavedState ridges(cr);
        clipTo(cr, drum);
        cairo_new_path(cr);
        for (double x = middle - half + 8; x < middle + half; x += 10) {
            cairo_move_to(cr, x, 14);
            cairo_line_to(cr, x, 34);
        }
        cairo_set_line_width(cr, 2.5);
        setSource(cr, withAlpha(darker(kTubLid, 0.3), 0.6));
        cairo_stroke(cr);
    }
    shading.gloss = Rect{middle - half * 0.7, 4, half * 0.9, 6};
    shading.rimShift = {-2, -2};
    fillShaded(
        cr,
        [&](cairo_t* c) {
            ellipse(c, {middle, 10}, half, 7);
        },
        lighter(kTubLid, 0.15), shading);
}

// The spoon: its bowl to the left, its handle rising to the right where the finger holds it.
void spoon(cairo_t* cr, bool loaded) {
    const Colour steel = hex("#c9d6e2");
    const Point bowlCentre{40, 38};
    const auto handle = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 66, 31);
        cairo_line_to(c, 186, 3);
        cairo_arc(c, 189, 9, 6, -kPi / 2, kPi / 2);
        cairo_line_to(c, 72, 43);
        cairo_close_path(c);
    };
    const auto bowl = [&](cairo_t* c) { ellipse(c, bowlCentre, 33, 17); };
    Shading shading;
    shading.outline = 3.5;
    shading.outlineColour = hex("#6d7f92");
    shading.rimShift = {-3, -3};
    shading.gloss = Rect{120, 5, 50, 8};
    fillShaded(cr, handle, steel, shading);
    shading.gloss = Rect{14, 24, 30, 10};
    fillShaded(cr, bowl, steel, shading);
    cairo_new_path(cr);
    ellipse(cr, {bowlCentre.x + 2, bowlCentre.y + 1}, 24, 10);
    setSource(cr, darker(steel, 0.15));
    cairo_fill(cr);
    if (loaded) {
        powderHeap(cr, {bowlCentre.x + 1, bowlCentre.y + 2}, 24, 6, 20);
    }
}

void plainSpoon(cairo_t* cr, Studio&, const PictureRequest&) {
    spoon(cr, false);
}

void loadedSpoon(cairo_t* cr, Studio&, const PictureRequest&) {
    spoon(cr, true);
}

void spoonful(cairo_t* cr, Studio&, const PictureRequest& request) {
    powderHeap(cr, {request.width() / 2, request.height() - 6}, request.width() / 2 - 3, 3,
               request.height() - 10);
}

// ---- the three treatments' buttons ----

void injectionButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect face = candyButton(cr, request.box(), palette::blue);
    emoji(cr, studio.emoji, "syringe", {face.centreX(), face.centreY()}, face.height * 0.95);
}

void proteinButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect face = candyButton(cr, request.box(), palette::green);
    const double h = face.height * 0.92, w = h * 160 / 140;
    proteinTub(cr, studio, {face.centreX() - w / 2, face.centreY() - h / 2, w, h});
}

void capsuleButton(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect face = candyButton(cr, request.box(), palette::pink);
    capsule(cr, kCapsules[0], {face.centreX() - 12, face.centreY() + 4}, face.height * 0.95,
            -kPi / 4);
    capsule(cr, kCapsules[1], {face.centreX() + 16, face.centreY() - 2}, face.height * 0.8,
            kPi / 5);
}

// ---- the injection ----

const Colour kMedicine = hex("#4fc3ff");
const Colour kBarrelEdge = hex("#6d8fb0");
const Colour kPlungerColour = hex("#ffffff");

// The syringe that is carried: lying along its picture, its needle to the right, so that once
// the scene turns it it points down and to the left. It lies near the picture's top edge and
// right of its middle: turned and put on its dark twin, it stands over the forearm with the
// needle just above it, clear of the face.
void syringeLying(cairo_t* cr, Rect box, bool silhouette) {
    SavedState state(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / 220, box.height / 60);
    const auto barrel = [](cairo_t* c) { roundedRect(c, {58, 14, 110, 32}, 8); };
    const auto flange = [](cairo_t* c) { roundedRect(c, {52, 4, 10, 52}, 5); };
    const auto rod = [](cairo_t* c) { cairo_rectangle(c, 18, 25, 44, 10); };
    const auto thumb = [](cairo_t* c) { roundedRect(c, {8, 8, 12, 44}, 5); };
    const auto nose = [](cairo_t* c) { polygon(c, {{166, 20}, {182, 26}, {182, 34}, {166, 40}}); };
    const auto needle = [](cairo_t* c) {
        polygon(c, {{180, 28.5}, {214, 29.3}, {216, 30}, {214, 30.7}, {180, 31.5}});
    };
    if (silhouette) {
        cairo_new_path(cr);
        for (const PathFn& part : {PathFn(barrel), PathFn(flange), PathFn(rod), PathFn(thumb),
                                   PathFn(nose), PathFn(needle)}) {
            part(cr);
        }
        cairo_set_source_rgba(cr, 0.16, 0.1, 0.23, 0.38);
        cairo_fill_preserve(cr);
        const double dash[] = {6, 5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_stroke(cr);
        return;
    }
    Shading shading;
    shading.outline = 3;
    shading.outlineColour = kBarrelEdge;
    shading.rimShift = {-1, -2};
    fillShaded(cr, rod, kPlungerColour, shading);
    fillShaded(cr, thumb, kPlungerColour, shading);
    cairo_new_path(cr);
    roundedRect(cr, {96, 18, 68, 24}, 5);
    setSource(cr, kMedicine);
    cairo_fill(cr);
    fillGlass(cr, barrel);
    strokeOutline(cr, barrel, withAlpha(kGlassEdge, 0.9), 3);
    {
        SavedState marks(cr);
        cairo_new_path(cr);
        for (double x = 74; x < 164; x += 12) {
            cairo_move_to(cr, x, 15);
            cairo_line_to(cr, x, x == 110 || x == 146 ? 26 : 22);
        }
        cairo_set_line_width(cr, 2);
        setSource(cr, kBarrelEdge);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 64, 20);
        cairo_line_to(cr, 162, 20);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_stroke(cr);
    }
    fillShaded(cr, flange, kPlungerColour, shading);
    fillShaded(cr, nose, hex("#e6eef6"), shading);
    cairo_new_path(cr);
    needle(cr);
    setSource(cr, hex("#9aa9b8"));
    cairo_fill(cr);
}

// Where the carried syringe lies in its picture: a little under half the picture's width, its
// needle's tip 50 points right of the middle, along the top edge.
Rect syringeBox(const PictureRequest& request) {
    constexpr double kScale = 0.457;
    return {request.width() / 2 + 50 - 216 * kScale, 0, 220 * kScale, 60 * kScale};
}

void movingSyringe(cairo_t* cr, Studio&, const PictureRequest& request) {
    syringeLying(cr, syringeBox(request), false);
}

void syringeHint(cairo_t* cr, Studio&, const PictureRequest& request) {
    syringeLying(cr, syringeBox(request), true);
}

// The syringe on the arm is drawn across its pictures: `along` runs from the thumb rest towards
// the needle (the pictures' "up"), `across` along their width; each piece draws what lies in
// its window of `along`.
// `along` points of the syringe on the arm, from the barrel's middle.
constexpr double kThumbAt = -80;
constexpr double kRodEnd = -50;
constexpr double kFlangeAt = -25;
constexpr double kBarrelEnd = 25;
constexpr double kNeedleTip = 53;
constexpr double kBarrelHalf = 20;

// Moves the context so that drawing at (across, along) lands in a piece's picture whose top
// edge lies at `along` = top.
void intoWindow(cairo_t* cr, double width, double top) {
    cairo_translate(cr, width / 2, top);
    cairo_scale(cr, 1, -1);
}

void displayBack(cairo_t* cr, Studio&, const PictureRequest& request) {
    SavedState state(cr);
    intoWindow(cr, request.width(), request.height() / 2);
    const Rect tube{-kBarrelHalf, kFlangeAt + 4, 2 * kBarrelHalf, kBarrelEnd - kFlangeAt - 4};
    cairo_new_path(cr);
    roundedRect(cr, tube, 6);
    cairo_set_source_rgba(cr, 0.87, 0.95, 1, 0.55);
    cairo_fill(cr);
    // The medicine, from the plunger's rubber to the barrel's end.
    cairo_new_path(cr);
    roundedRect(cr, {tube.x + 4, kFlangeAt + 14, tube.width - 8, kBarrelEnd - kFlangeAt - 16}, 4);
    setSource(cr, kMedicine);
    cairo_fill(cr);
}

void displayFront(cairo_t* cr, Studio&, const PictureRequest& request) {
    SavedState state(cr);
    intoWindow(cr, request.width(), request.height() / 2);
    const Rect tube{-kBarrelHalf, kFlangeAt + 4, 2 * kBarrelHalf, kBarrelEnd - kFlangeAt - 4};
    const auto tubeShape = [&](cairo_t* c) { roundedRect(c, tube, 6); };
    strokeOutline(cr, tubeShape, kBarrelEdge, 3);
    // The scale marks and a shine down one side.
    cairo_new_path(cr);
    for (double y = kFlangeAt + 12; y < kBarrelEnd - 2; y += 7) {
        cairo_move_to(cr, kBarrelHalf - 2, y);
        cairo_line_to(cr, kBarrelHalf - 9, y);
    }
    cairo_set_line_width(cr, 2);
    setSource(cr, kBarrelEdge);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -kBarrelHalf + 6, kFlangeAt + 9);
    cairo_line_to(cr, -kBarrelHalf + 6, kBarrelEnd - 5);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_stroke(cr);
    // The finger grips across the top of the barrel.
    Shading shading;
    shading.outline = 3;
    shading.outlineColour = kBarrelEdge;
    shading.rimShift = {-1, 1};
    fillShaded(
        cr,
        [&](cairo_t* c) {
            roundedRect(c, {-46, kFlangeAt, 92, 7}, 3.5);
        },
        kPlungerColour, shading);
}

// The plunger: the thumb rest and the rod, pushed along towards the barrel.
void plunger(cairo_t* cr, Studio&, const PictureRequest& request) {
    SavedState state(cr);
    // Its picture's bottom edge is the thumb rest's side, at kThumbAt.
    intoWindow(cr, request.width(), kThumbAt + request.height());
    Shading shading;
    shading.outline = 3;
    shading.outlineColour = kBarrelEdge;
    shading.rimShift = {-1, 1};
    fillShaded(
        cr, [&](cairo_t* c) { cairo_rectangle(c, -6, kThumbAt + 7, 12, kRodEnd - kThumbAt); },
        kPlungerColour, shading);
    shading.gloss = Rect{-28, kThumbAt + 3, 40, 3};
    fillShaded(
        cr,
        [&](cairo_t* c) {
            roundedRect(c, {-34, kThumbAt + 2, 68, 9}, 4.5);
        },
        kPlungerColour, shading);
}

// Ahead of the barrel: its nose, full of medicine, and the needle down to the arm. The scene
// squeezes this piece towards a line 6 points below its top edge with each push.
void liquid(cairo_t* cr, Studio&, const PictureRequest& request) {
    SavedState state(cr);
    const double top = kBarrelEnd + request.height() - 1;
    intoWindow(cr, request.width(), top);
    const double base = kBarrelEnd - 1;
    const auto nose = [&](cairo_t* c) {
        polygon(c, {{-14, base}, {14, base}, {5, base + 9}, {-5, base + 9}});
    };
    Shading shading;
    shading.outline = 2.5;
    shading.outlineColour = kBarrelEdge;
    shading.rimShift = {0, 0};
    fillShaded(cr, nose, kMedicine, shading);
    cairo_new_path(cr);
    polygon(cr, {{-1.6, base + 8},
                 {1.6, base + 8},
                 {0.6, kNeedleTip - 1},
                 {0, kNeedleTip},
                 {-0.6, kNeedleTip - 1}});
    setSource(cr, hex("#8a99a8"));
    cairo_fill(cr);
    // A drop of medicine at the tip.
    cairo_new_path(cr);
    circle(cr, {0, kNeedleTip - 2}, 2.6);
    setSource(cr, kMedicine);
    cairo_fill(cr);
}

// The pulsing spot on the arm: a target.
void siteMarker(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2};
    const double r = request.width() / 2 - 4;
    dropShadow(cr, [&](cairo_t* k) { circle(k, c, r); }, {{0, 2}, 3, 0.3});
    for (int ring = 0; ring < 3; ++ring) {
        cairo_new_path(cr);
        circle(cr, c, r * (1 - ring * 0.3));
        setSource(cr, ring % 2 == 0 ? palette::red : palette::white);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, {c.x - r * 0.3, c.y - r * 0.35}, r * 0.18);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
    strokeOutline(
        cr, [&](cairo_t* k) { circle(k, c, r); }, darker(palette::red, 0.5), 4);
}

constexpr std::array<PictureRule, 18> kRules{{
    {"medical_injection_btn.png", injectionButton},
    {"medical_protinebox_btn.png", proteinButton},
    {"medical_capsule_btn.png", capsuleButton},
    {"medical_capsule_#_thumb.png", capsuleThumbnail},
    {"medical_capsule_#.png", capsuleProp},
    {"medical_protin_box.png", proteinBox},
    {"medical_protin_box_cap.png", tubLid},
    {"medical_protin_box_powder.png", tubPowder},
    {"medical_protin_box_spoon.png", plainSpoon},
    {"medical_protin_box_spoon_with_P.png", loadedSpoon},
    {"medical_protin_spoon_p.png", spoonful},
    {"Injection_Display_Bottom.png", displayBack},
    {"Injection_Lecquid.png", liquid},
    {"Injection_Press.png", plunger},
    {"Injection_Display_Top.png", displayFront},
    {"Injection_Dark_Hint.png", syringeHint},
    {"Injection_Hint_Indicator.png", siteMarker},
    {"Move_Injection.png", movingSyringe},
}};

}  // namespace

std::span<const PictureRule> medicinePictures() {
    return kRules;
}

}  // namespace tumblekin::pack
