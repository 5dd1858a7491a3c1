// Where the dress-up room's pictures stand. The character is laid out of pictures at fixed
// places on the screen (points from the top left): the body (legs to 642), the face and the
// blinking eyes over it, then the worn hair, pants, shirt and goggles in that order from the
// back. Every part is drawn in screen points and moved into its own picture, so that the layers
// line up on screen: the head's centre is at (512, 186), the hips at (512, 478), the legs a
// fifth longer than the rig's so that they reach down through the pants' slot.
//
// The slots leave little room: the hair's picture ends 14 points above the head (the ears stick
// out of it), the shirt's ends 14 points above the hips and the pants' begins 7 below that.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <array>

#include "kit/cairo_handles.h"
#include "kit/paint.h"
#include "kit/paths.h"
#include "picture.h"
#include "rig/character.h"

namespace tumblekin::pack::dressup {

inline constexpr Point kHead{512, 186};
inline constexpr Point kHips{512, 478};
inline constexpr double kLegs = 1.2;

// Each picture's top left corner on the screen (its centre less half its size).
inline constexpr Point kBodyAt{372, 302};
inline constexpr Point kBodyShadowAt{366, 294};
inline constexpr Point kFaceAt{382, 54};
inline constexpr Point kFaceShadowAt{375, 47};
inline constexpr Point kHairAt{373, 64};
inline constexpr Point kGogglesAt{412, 139};
inline constexpr Point kShirtAt{372, 244};
inline constexpr Point kPantsAt{392, 471};

// Rig units: hips-relative for the body, the shirt and the pants; head-relative for the hair and
// the goggles. The shirt's picture ends at kShirtHem, the pants' picture begins at kWaist.
inline constexpr double kShirtHem = kPantsAt.y - 7 - kHips.y;
inline constexpr double kWaist = kPantsAt.y - kHips.y;
inline constexpr double kEyeY = -14;  // the eyes' centres, 42 either side of the middle

// The character of the room: arms hanging, the hands beside the hips.
rig::Character dressupCharacter();

// Where an arm's or a leg's joints land (hips-relative rig units); side -1 is the left of the
// picture. They follow the rig's front view for the room's pose and leg length.
struct Limb {
    Point root, joint, end;
};
Limb armOf(int side);
Limb legOf(int side);
inline constexpr double kArmWidth = 30;
inline constexpr double kHandRadius = 21;
inline constexpr double kLegWidth = 40;

// The arms (skin) or only the hands, drawn again over a layer that would hide them.
void drawArms(cairo_t* cr);
void drawHands(cairo_t* cr);

// The head's outline (head-relative), which clothes below it stay out of.
void headPath(cairo_t* cr);

// Runs draw (which paints in screen points) into a picture whose top left is at `at`.
template <class Draw>
void inPicture(cairo_t* cr, Point at, Draw draw) {
    SavedState state(cr);
    cairo_translate(cr, -at.x, -at.y);
    draw();
}

// Runs draw (which paints in screen points) scaled so that `span` points round `focus` fill
// the width of `box`, centred in it.
template <class Draw>
void fitted(cairo_t* cr, Rect box, Point focus, double span, Draw draw) {
    SavedState state(cr);
    const double scale = box.width / span;
    cairo_translate(cr, box.centreX(), box.centreY());
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -focus.x, -focus.y);
    draw();
}

// A thumbnail's white card; the item goes inside its inner rectangle.
void thumbnailCard(cairo_t* cr, Rect box);

// Runs draw into a thumbnail: the card, the item fitted to it (see fitted).
template <class Draw>
void inThumbnail(cairo_t* cr, const PictureRequest& request, Point focus, double span, Draw draw) {
    const Rect box = request.box();
    thumbnailCard(cr, box);
    SavedState state(cr);
    clipTo(cr, [&](cairo_t* c) { roundedRect(c, box.inset(7), 18); });
    fitted(cr, box.inset(10), focus, span, draw);
}

// The row of an item's table for a picture numbered 1..size (out of range: the nearest row).
template <class Row, std::size_t N>
const Row& rowOf(const std::array<Row, N>& table, const PictureRequest& request) {
    const int n =
        std::clamp(request.numbers.empty() ? 1 : request.numbers.back(), 1, static_cast<int>(N));
    return table[static_cast<std::size_t>(n - 1)];
}

// The drawings of each category's worn layer and thumbnail (dressup_<category>.cpp).
void gogglesWorn(cairo_t* cr, Studio& studio, const PictureRequest& request);
void gogglesThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request);
void hairWorn(cairo_t* cr, Studio& studio, const PictureRequest& request);
void hairThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request);
void pantsWorn(cairo_t* cr, Studio& studio, const PictureRequest& request);
void pantsThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request);
void shirtWorn(cairo_t* cr, Studio& studio, const PictureRequest& request);
void shirtThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request);

// The category buttons' icons: an item of the category fitted to the button's face.
void gogglesIcon(cairo_t* cr, Studio& studio, Rect face);
void hairIcon(cairo_t* cr, Studio& studio, Rect face);
void pantsIcon(cairo_t* cr, Studio& studio, Rect face);
void shirtIcon(cairo_t* cr, Studio& studio, Rect face);

}  // namespace tumblekin::pack::dressup
