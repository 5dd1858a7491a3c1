// The dress-up room. The character is laid out of pictures at fixed places on the screen (from
// the top left): the body (legs to 642), the face and the blinking eyes over it, and the worn
// hair, pants, shirt and goggles, in that order from the back. Every part here is drawn in screen
// points and moved into its own picture, so that they line up on screen: the head's centre is
// at (512, 186), the hips at (512, 478), the legs a fifth longer than the rig's to reach the
// pants' slot. Thumbnails show the same items on white cards for the strip on the green panel.
#include <array>
#include <string>

#include "families.h"
#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/widgets.h"
#include "rig/character.h"

namespace tumblekin::pack {
namespace {

constexpr Point kHead{512, 186};
constexpr Point kHips{512, 478};
constexpr double kLegs = 1.2;

// Each picture's top left corner on the screen (its centre less half its size).
constexpr Point kBodyAt{372, 302};
constexpr Point kBodyShadowAt{366, 294};
constexpr Point kFaceAt{382, 54};
constexpr Point kFaceShadowAt{375, 47};
constexpr Point kHairAt{373, 64};
constexpr Point kGogglesAt{412, 139};
constexpr Point kShirtAt{372, 244};
constexpr Point kPantsAt{392, 471};

rig::Character dressupCharacter() {
    rig::Character character;
    character.legLength = kLegs;
    // Arms down, the hands inside the body's picture (140 points either side of the hips).
    character.pose.leftShoulder = character.pose.rightShoulder = 14;
    character.pose.leftElbow = character.pose.rightElbow = 10;
    return character;
}

// ----- the items, as tables

struct ShirtRow {
    const char* colour;
    bool stripes;
    bool star;
};
// clang-format off
constexpr std::array<ShirtRow, 17> kShirts{{
    {"#45a7ff", true, false},  {"#ff5a5f", false, false}, {"#ffc93c", false, true},
    {"#5dcc4a", true, false},  {"#ff7eb6", false, false}, {"#9b7bff", false, true},
    {"#ffa62b", true, false},  {"#2fc7b5", false, false}, {"#f04a8a", false, true},
    {"#3b6fd8", true, false},  {"#a8e04a", false, false}, {"#ff7a59", false, true},
    {"#7fd4ff", true, false},  {"#c45ad8", false, false}, {"#e8b020", false, true},
    {"#58d6a8", true, false},  {"#b07a4a", false, false},
}};
// clang-format on

struct PantsRow {
    const char* colour;
    double length;  // 0 shorts .. 1 down to the ankles
};
constexpr std::array<PantsRow, 15> kPants{{
    {"#3b6fd8", 1},
    {"#ffa62b", 0},
    {"#5dcc4a", 0.55},
    {"#ff7eb6", 1},
    {"#45a7ff", 0},
    {"#6a4a8a", 0.55},
    {"#ff5a5f", 1},
    {"#2fc7b5", 0},
    {"#e8b020", 0.55},
    {"#4a4a6a", 1},
    {"#9b7bff", 0},
    {"#ff7a59", 0.55},
    {"#2a8a5a", 1},
    {"#ffc93c", 0},
    {"#7fd4ff", 0.55},
}};

struct HairRow {
    rig::Hair style;
    const char* colour;
};
constexpr std::array<HairRow, 15> kHair{{
    {rig::Hair::Tuft, "#ff7a59"},
    {rig::Hair::Bob, "#6a3b22"},
    {rig::Hair::Spiky, "#ffc93c"},
    {rig::Hair::Curls, "#3b2a4a"},
    {rig::Hair::Bun, "#ff7eb6"},
    {rig::Hair::Tuft, "#3b2a4a"},
    {rig::Hair::Bob, "#ffc93c"},
    {rig::Hair::Spiky, "#45a7ff"},
    {rig::Hair::Curls, "#ff7a59"},
    {rig::Hair::Bun, "#6a3b22"},
    {rig::Hair::Tuft, "#5dcc4a"},
    {rig::Hair::Bob, "#ff5a5f"},
    {rig::Hair::Spiky, "#6a3b22"},
    {rig::Hair::Curls, "#ffc93c"},
    {rig::Hair::Bun, "#9b7bff"},
}};

enum class Lens { Round, Square, Heart, Star, Swim };
struct GogglesRow {
    Lens lens;
    const char* frame;
    const char* glass;
};
constexpr std::array<GogglesRow, 15> kGoggles{{
    {Lens::Round, "#3b2a4a", "#7fd4ff"},
    {Lens::Square, "#ff5a5f", "#3b2a4a"},
    {Lens::Heart, "#ff7eb6", "#ff5a8a"},
    {Lens::Star, "#ffc93c", "#ffa62b"},
    {Lens::Swim, "#45a7ff", "#a8e8ff"},
    {Lens::Round, "#ffa62b", "#3b2a4a"},
    {Lens::Square, "#5dcc4a", "#a8e04a"},
    {Lens::Heart, "#9b7bff", "#c8b0ff"},
    {Lens::Star, "#2fc7b5", "#7fd4ff"},
    {Lens::Swim, "#ff7a59", "#ffd23f"},
    {Lens::Round, "#ff7eb6", "#fff0f5"},
    {Lens::Square, "#3b6fd8", "#3b2a4a"},
    {Lens::Heart, "#ff5a5f", "#ffb3cf"},
    {Lens::Star, "#9b7bff", "#3b2a4a"},
    {Lens::Swim, "#5dcc4a", "#c8ffb0"},
}};

template <class Table>
const auto& rowOf(const Table& table, const PictureRequest& request) {
    const int n = std::clamp(request.numbers.empty() ? 1 : request.numbers.back(), 1,
                             static_cast<int>(table.size()));
    return table[static_cast<std::size_t>(n - 1)];
}

// ----- drawing the items in screen points

void drawShirt(cairo_t* cr, Studio& studio, const ShirtRow& row) {
    rig::Character character = dressupCharacter();
    character.parts = rig::kClothes;
    character.outfit.shirt = hex(row.colour);
    character.outfit.stripes = row.stripes;
    character.outfit.starLogo = row.star;
    character.outfit.shirtLength = 1;
    rig::drawFront(cr, studio, character, kHips, 1);
}

void drawPants(cairo_t* cr, Studio& studio, const PantsRow& row) {
    rig::Character character = dressupCharacter();
    character.parts = rig::kClothes;
    character.outfit.shorts = hex(row.colour);
    character.outfit.trouserLength = row.length;
    rig::drawFront(cr, studio, character, kHips, 1);
    // The waistband along the top of the pants' picture.
    const Colour band = darker(hex(row.colour), 0.25);
    Shading shading;
    shading.outline = 3;
    shading.rimShift = {0, -2};
    fillShaded(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {kHips.x - 102, kPantsAt.y + 1, 204, 14}, 7);
        },
        band, shading);
}

void drawHairOn(cairo_t* cr, const HairRow& row) {
    // The hair's picture ends 122 points above the head's centre: the styles are drawn a
    // little flatter to stay inside it.
    SavedState state(cr);
    cairo_translate(cr, kHead.x, kHead.y + 6);
    cairo_scale(cr, 1, 0.76);
    rig::drawHair(cr, row.style, hex(row.colour), {0, 0}, 1);
}

void lensPath(cairo_t* cr, Lens lens, Point c, double r) {
    switch (lens) {
        case Lens::Round:
        case Lens::Swim:
            ellipse(cr, c, r, r * (lens == Lens::Swim ? 0.75 : 0.92));
            break;
        case Lens::Square:
            roundedRect(cr, {c.x - r, c.y - r * 0.8, 2 * r, 1.6 * r}, r * 0.3);
            break;
        case Lens::Heart:
            heart(cr, {c.x, c.y + r * 0.05}, 2.1 * r);
            break;
        case Lens::Star:
            star(cr, c, r * 1.15, r * 0.6);
            break;
    }
}

// Goggles centred on the eyes (14 points above the head's centre), two lenses 84 apart.
void drawGoggles(cairo_t* cr, const GogglesRow& row) {
    const Point eyes{kHead.x, kHead.y - 14};
    const double r = 34;
    const Colour frame = hex(row.frame);
    if (row.lens == Lens::Swim) {
        cairo_new_path(cr);
        roundedRect(cr, {eyes.x - 98, eyes.y - 9, 196, 18}, 9);
        setSource(cr, darker(frame, 0.1));
        cairo_fill(cr);
    }
    for (const int side : {-1, 1}) {
        const Point c{eyes.x + side * 42.0, eyes.y};
        const auto shape = [&](cairo_t* k) { lensPath(k, row.lens, c, r); };
        cairo_new_path(cr);
        shape(cr);
        setSource(cr, withAlpha(hex(row.glass), 0.72));
        cairo_fill(cr);
        {
            SavedState state(cr);
            clipTo(cr, shape);
            cairo_new_path(cr);
            ellipse(cr, {c.x - r * 0.35, c.y - r * 0.4}, r * 0.32, r * 0.18);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            cairo_fill(cr);
        }
        strokeOutline(cr, shape, frame, 7);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, eyes.x - 10, eyes.y - 4);
    cairo_curve_to(cr, eyes.x - 4, eyes.y - 12, eyes.x + 4, eyes.y - 12, eyes.x + 10, eyes.y - 4);
    cairo_set_line_width(cr, 6);
    setSource(cr, frame);
    cairo_stroke(cr);
}

// Runs draw (which paints in screen points) into a picture whose top left is at `at`.
template <class Draw>
void inPicture(cairo_t* cr, Point at, Draw draw) {
    SavedState state(cr);
    cairo_translate(cr, -at.x, -at.y);
    draw();
}

// Runs draw into a thumbnail: a white card, the item scaled to fit around `focus` (a screen
// point and the size of the box around it).
template <class Draw>
void inThumbnail(cairo_t* cr, const PictureRequest& request, Point focus, double span, Draw draw) {
    const Rect box = request.box();
    Shading card;
    card.outline = 3;
    card.outlineColour = hex("#2a9a5a");
    card.rimShift = {0, -4};
    card.rim = 0.08;
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, box.inset(5), 20); }, palette::white, card);
    SavedState state(cr);
    clipTo(cr, [&](cairo_t* c) { roundedRect(c, box.inset(7), 18); });
    const double scale = (box.width - 20) / span;
    cairo_translate(cr, box.centreX(), box.centreY());
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -focus.x, -focus.y);
    draw();
}

// ----- the rules

void body(cairo_t* cr, Studio& studio, const PictureRequest&) {
    inPicture(cr, kBodyAt, [&] {
        rig::Character character = dressupCharacter();
        character.parts = rig::kLegs | rig::kTorso | rig::kArms | rig::kShoes;
        rig::drawNeck(cr, character, kHips, 1);
        rig::drawFront(cr, studio, character, kHips, 1);
    });
}

void bodyShadow(cairo_t* cr, Studio& studio, const PictureRequest&) {
    inPicture(cr, kBodyShadowAt, [&] {
        rig::Character character = dressupCharacter();
        character.parts = rig::kLegs | rig::kTorso | rig::kArms | rig::kShoes;
        silhouetteShadow(cr, [&](cairo_t* c) { rig::drawFront(c, studio, character, kHips, 1); },
                         {{6, 10}, 12, 0.22});
    });
}

struct FaceRow {
    std::string_view name;
    rig::Expression expression;
};
constexpr std::array<FaceRow, 4> kFaces{{
    {"dressup_face_happy.png", rig::Expression::Happy},
    {"dressup_face_normal.png", rig::Expression::Normal},
    {"dressup_face_sad.png", rig::Expression::Sad},
    {"dressup_face_woried.png", rig::Expression::Worried},
}};

void face(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const FaceRow& row : kFaces) {
        if (row.name != request.entry.name) {
            continue;
        }
        inPicture(cr, kFaceAt, [&] {
            rig::Character character = dressupCharacter();
            character.parts = rig::kHead | rig::kFace;
            character.face.expression = row.expression;
            character.face.eyes = false;
            rig::drawHead(cr, studio, character, kHead, 1);
        });
    }
}

void eyes(cairo_t* cr, Studio&, const PictureRequest& request) {
    inPicture(cr, kFaceAt, [&] {
        rig::Face face;
        face.features = false;
        face.blink = rig::blinkOfFrame(request.number());
        rig::drawFace(cr, face, dressupCharacter().skin, kHead, 1);
    });
}

void faceShadow(cairo_t* cr, Studio&, const PictureRequest&) {
    inPicture(cr, kFaceShadowAt, [&] {
        dropShadow(cr,
                   [](cairo_t* c) {
                       ellipse(c, {kHead.x + 6, kHead.y + 6}, 116, 106);
                       circle(c, {kHead.x - 72, kHead.y - 90}, 30);
                       circle(c, {kHead.x + 84, kHead.y - 90}, 30);
                   },
                   {{0, 0}, 8, 0.22});
    });
}

void shirt(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    inPicture(cr, kShirtAt, [&] { drawShirt(cr, studio, rowOf(kShirts, request)); });
}
void shirtThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    inThumbnail(cr, request, {kHips.x, kHips.y - 100}, 250,
                [&] { drawShirt(cr, studio, rowOf(kShirts, request)); });
}

void pants(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    inPicture(cr, kPantsAt, [&] { drawPants(cr, studio, rowOf(kPants, request)); });
}
void pantsThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    inThumbnail(cr, request, {kHips.x, kHips.y + 70}, 200, [&] {
        SavedState state(cr);
        clipTo(cr, [](cairo_t* c) { cairo_rectangle(c, kPantsAt.x, kPantsAt.y, 240, 180); });
        drawPants(cr, studio, rowOf(kPants, request));
    });
}

void hair(cairo_t* cr, Studio&, const PictureRequest& request) {
    inPicture(cr, kHairAt, [&] { drawHairOn(cr, rowOf(kHair, request)); });
}
void hairThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    // The hair on a small head, so a child sees it as hair.
    inThumbnail(cr, request, {kHead.x, kHead.y - 10}, 280, [&] {
        rig::Character character = dressupCharacter();
        character.parts = rig::kHead | rig::kFace;
        rig::drawHead(cr, studio, character, kHead, 1);
        drawHairOn(cr, rowOf(kHair, request));
    });
}

void goggles(cairo_t* cr, Studio&, const PictureRequest& request) {
    inPicture(cr, kGogglesAt, [&] { drawGoggles(cr, rowOf(kGoggles, request)); });
}
void gogglesThumbnail(cairo_t* cr, Studio&, const PictureRequest& request) {
    inThumbnail(cr, request, {kHead.x, kHead.y - 14}, 210,
                [&] { drawGoggles(cr, rowOf(kGoggles, request)); });
}

struct CategoryRow {
    std::string_view name;
    std::string_view emoji;
    Colour colour;
};
const std::array<CategoryRow, 4> kCategories{{
    {"dressup_gogles_btn.png", "sunglasses", palette::blue},
    {"dressup_hair_btn.png", "", palette::orange},
    {"dressup_pent_btn.png", "jeans", palette::purple},
    {"dressup_tshirt_btn.png", "t-shirt", palette::green},
}};

void categoryButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const CategoryRow& row : kCategories) {
        if (row.name != request.entry.name) {
            continue;
        }
        const Rect face = candyButton(cr, request.box(), row.colour, {22, 7});
        if (!row.emoji.empty()) {
            emoji(cr, studio.emoji, row.emoji, {face.centreX(), face.centreY()},
                  face.height * 0.78);
            continue;
        }
        // Hair: a little head wearing a tuft.
        SavedState state(cr);
        cairo_translate(cr, face.centreX(), face.centreY() + 6);
        cairo_scale(cr, 0.22, 0.22);
        rig::Character character;
        character.parts = rig::kHead | rig::kFace | rig::kHair;
        character.outfit.hair = rig::Hair::Tuft;
        character.face.expression = rig::Expression::Happy;
        rig::drawHead(cr, studio, character, {0, 0}, 1);
    }
}

void sidePanel(cairo_t* cr, Studio&, const PictureRequest& request) {
    const bool green = request.entry.name.find("green") != std::string::npos;
    panel(cr, request.box(), {green ? palette::green : palette::pink, hex("#fffaf0"), 36, 12});
}

constexpr std::array<PictureRule, 18> kRules{{
    {"dressup_body.png", body},
    {"dressup_body_shadow.png", bodyShadow},
    {"dressup_face_shadow.png", faceShadow},
    {"dressup_face_*.png", face},
    {"dressup_eye_anim_#.png", eyes},
    {"dressup_shirt_thumb_#.png", shirtThumbnail},
    {"dressup_shirt_#.png", shirt},
    {"dressup_pent_thumb_#.png", pantsThumbnail},
    {"dressup_pent_#.png", pants},
    {"dressup_hair_thumb_#.png", hairThumbnail},
    {"dressup_hair_#.png", hair},
    {"dressup_gogles_thumb_#.png", gogglesThumbnail},
    {"dressup_gogles_#.png", goggles},
    {"dressup_gogles_btn.png", categoryButton},
    {"dressup_hair_btn.png", categoryButton},
    {"dressup_pent_btn.png", categoryButton},
    {"dressup_tshirt_btn.png", categoryButton},
    {"dressup_*_panel.png", sidePanel},
}};

}  // namespace

std::span<const PictureRule> dressupPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
