// The dress-up room: the body, its shadows, the faces and the blinking eyes, the category
// buttons, the two panels, and the rules of every item's worn layer and thumbnail (drawn in
// dressup_<category>.cpp). dressup_stage.h says where each picture stands on the screen.
#include <array>
#include <string>

#include "dressup_stage.h"
#include "families.h"
#include "kit/cairo_handles.h"
#include "kit/paint.h"
#include "kit/widgets.h"
#include "rig/character.h"

namespace tumblekin::pack {
namespace {

using namespace dressup;

// ----- the rules

void body(cairo_t* cr, Studio& studio, const PictureRequest&) {
    inPicture(cr, kBodyAt, [&] {
        rig::Character character = dressupCharacter();
        // Without kHead and kFace in the mask, the head stays out of this picture. The face
        // pictures draw it on their own, so the expression can change over one unchanged body.
        character.parts = rig::kLegs | rig::kTorso | rig::kArms | rig::kShoes;
        rig::drawNeck(cr, character, kHips, 1);
        rig::drawFront(cr, studio, character, kHips, 1);
    });
}

// Uses the same parts, kHips and scale as body(), so that the shadow keeps the body's outline. A
// change to the mask or the position in one of them has to be made in the other too.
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

// Looks the requested name up in kFaces. A name without a row draws nothing and reports nothing,
// so a new expression needs a row there even when the wildcard rule in kRules already takes in its
// name.
void face(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const FaceRow& row : kFaces) {
        if (row.name != request.entry.name) {
            continue;
        }
        inPicture(cr, kFaceAt, [&] {
            rig::Character character = dressupCharacter();
            character.parts = rig::kHead | rig::kFace;
            character.face.expression = row.expression;
            // The eyes are left to eyes(), which paints them for each blink frame. Both functions
            // use kFaceAt and kHead, so the two pictures line up when one lies on the other.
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
                       // The shift of 6 right and 6 down is already in these coordinates: the
                       // circles at -72 and 84 are 78 either side of the head's middle, moved by
                       // 6.
                       ellipse(c, {kHead.x + 6, kHead.y + 6}, 116, 106);
                       circle(c, {kHead.x - 72, kHead.y - 90}, 30);
                       circle(c, {kHead.x + 84, kHead.y - 90}, 30);
                   },
                   {{0, 0}, 8, 0.22});
    });
}

// The category buttons, each showing an item of its category.
struct CategoryRow {
    std::string_view name;
    Colour colour;
    void (*icon)(cairo_t*, Studio&, Rect);
};
const std::array<CategoryRow, 4> kCategories{{
    {"dressup_gogles_btn.png", palette::blue, gogglesIcon},
    {"dressup_hair_btn.png", palette::orange, hairIcon},
    {"dressup_pent_btn.png", palette::purple, pantsIcon},
    {"dressup_tshirt_btn.png", palette::green, shirtIcon},
}};

void categoryButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const CategoryRow& row : kCategories) {
        if (row.name == request.entry.name) {
            // The icon is fitted into the rectangle that candyButton returns, inset by a further
            // 6, and not into the whole picture box.
            const Rect face = candyButton(cr, request.box(), row.colour, {22, 7});
            row.icon(cr, studio, face.inset(6));
        }
    }
}

void sidePanel(cairo_t* cr, Studio&, const PictureRequest& request) {
    const bool green = request.entry.name.find("green") != std::string::npos;
    panel(cr, request.box(), {green ? palette::green : palette::pink, hex("#fffaf0"), 36, 12});
}

// The array's size is written out, so it must change with the rows: a row too many does not
// compile, and a row too few leaves an empty rule at the end. A new category button also needs its
// row in kCategories, or categoryButton draws nothing for it.
constexpr std::array<PictureRule, 18> kRules{{
    {"dressup_body.png", body},
    {"dressup_body_shadow.png", bodyShadow},
    {"dressup_face_shadow.png", faceShadow},
    {"dressup_face_*.png", face},
    {"dressup_eye_anim_#.png", eyes},
    {"dressup_shirt_thumb_#.png", shirtThumbnail},
    {"dressup_shirt_#.png", shirtWorn},
    {"dressup_pent_thumb_#.png", pantsThumbnail},
    {"dressup_pent_#.png", pantsWorn},
    {"dressup_hair_thumb_#.png", hairThumbnail},
    {"dressup_hair_#.png", hairWorn},
    {"dressup_gogles_thumb_#.png", gogglesThumbnail},
    {"dressup_gogles_#.png", gogglesWorn},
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
