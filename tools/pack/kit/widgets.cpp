/*
 * Builds buttons, panels, ribbons, gauges, plates and stars by stacking rounded shapes: shadow
 * first, then fills from the back to the front, then gloss and outlines. candyButton is the base
 * for roundIconButton, which puts an icon on the face it returns, and for the bar of ribbon.
 * Shadowed buttons and panels shrink their body within the given box to make room for the shadow,
 * so content belongs in the returned rectangle and not in the box. Outlines are passed on as
 * lambdas, so that shadow, fill and stroke trace the same shape.
 */
#include "widgets.h"

#include <algorithm>

#include "cairo_handles.h"
#include "paint.h"

namespace tumblekin::pack {

Rect candyButton(cairo_t* cr, Rect box, Colour colour, const ButtonStyle& style) {
    // Any negative radius selects the default, and 0 really means square corners. A box of 100 by
    // 50 gets 10.
    const double radius = style.radius >= 0 ? style.radius : std::min(box.width, box.height) / 5;
    // Keep the shadow inside the picture: the button sits a little in from the box.
    const double margin = style.shadow ? std::min(box.width, box.height) * 0.04 + 1 : 1;
    // Only half the margin goes above the body, which leaves more room below, where the shadow
    // falls. A shadowed box of 200 by 100 has margin 5: the body is 190 by 90, with 2.5 free above
    // and 7.5 below.
    const Rect body{box.x + margin, box.y + margin * 0.5, box.width - 2 * margin,
                    box.height - 2 * margin};
    // The face shares the body's top and is shorter by depth, so the darker body shows beneath it
    // as the base. A body 90 high with depth 8 has a face of 82.
    const Rect face{body.x, body.y, body.width, body.height - style.depth};
    // Line width grows with the button within limits: a shorter side of 40 gives 2, 100 gives
    // about 3.3, and 300 gives 4.
    const double line = std::clamp(std::min(box.width, box.height) / 30, 2.0, 4.0);
    if (style.shadow) {
        dropShadow(cr, [&](cairo_t* c) { roundedRect(c, body, radius); },
                   {{0, margin * 0.6}, margin * 1.2, 0.35});
    }
    cairo_new_path(cr);
    roundedRect(cr, body, radius);
    setSource(cr, darker(colour, 0.35));
    cairo_fill(cr);
    fillVertical(cr, [&](cairo_t* c) { roundedRect(c, face, radius); }, face.y, face.bottom(),
                 {{0, lighter(colour, 0.28)}, {1, colour}});
    {
        // The clip keeps the gloss within the face's rounded corners. It must be gone before the
        // outline below, which follows the larger body and would be cut off at the face.
        SavedState state(cr);
        clipTo(cr, [&](cairo_t* c) { roundedRect(c, face, radius); });
        const Rect gloss{face.x + face.width * 0.06, face.y + face.height * 0.05, face.width * 0.88,
                         face.height * 0.42};
        fillVertical(cr, [&](cairo_t* c) { roundedRect(c, gloss, radius * 0.8); }, gloss.y,
                     gloss.bottom(),
                     {{0, withAlpha(palette::white, 0.5)}, {1, withAlpha(palette::white, 0.06)}});
    }
    // Taking the same amount off the sides and the radius keeps this inner rim parallel to the
    // face's edge around the corners.
    strokeOutline(
        cr, [&](cairo_t* c) { roundedRect(c, face.inset(line), radius - line); },
        withAlpha(palette::white, 0.5), line);
    strokeOutline(
        cr, [&](cairo_t* c) { roundedRect(c, body, radius); }, darker(colour, 0.6), line);
    return face;
}

void roundIconButton(cairo_t* cr, Rect box, Colour colour, Icon icon) {
    const double side = std::min(box.width, box.height);
    const Rect square{box.centreX() - side / 2, box.centreY() - side / 2, side, side};
    // Half the side is more than the shrunken body can take, and roundedRect reduces it. For a
    // side of 100 the body is 90 by 90 with radius 45, a circle, while the face is 90 by 82 with
    // radius 41.
    const Rect face = candyButton(cr, square, colour, {side / 2, side * 0.08, true});
    drawIcon(cr, icon, {face.centreX(), face.centreY()}, face.width * 0.62);
}

Rect panel(cairo_t* cr, Rect box, const PanelStyle& style) {
    const double margin = style.shadow ? 12 : 2;
    // With a shadow the margin is 12: the frame starts 4.8 below the box's top and is 24 shorter
    // than the box, so 19.2 remain below it for the shadow.
    const Rect frame{box.x + margin, box.y + margin * 0.4, box.width - 2 * margin,
                     box.height - 2 * margin};
    if (style.shadow) {
        dropShadow(cr, [&](cairo_t* c) { roundedRect(c, frame, style.radius); },
                   {{0, margin * 0.5}, margin, 0.32});
    }
    fillVertical(cr, [&](cairo_t* c) { roundedRect(c, frame, style.radius); }, frame.y,
                 frame.bottom(), {{0, lighter(style.rim, 0.2)}, {1, style.rim}});
    const Rect paper = frame.inset(style.rimWidth);
    // The inner corner is tighter than the outer one, as the rim lies between them: the default
    // style gives 40 - 14 * 0.8 = 28.8. The floor of 4 keeps a thick rim from driving the radius
    // to zero or below.
    const double paperRadius = std::max(4.0, style.radius - style.rimWidth * 0.8);
    fillVertical(cr, [&](cairo_t* c) { roundedRect(c, paper, paperRadius); }, paper.y,
                 paper.bottom(), {{0, lighter(style.paper, 0.4)}, {1, style.paper}});
    strokeOutline(
        cr, [&](cairo_t* c) { roundedRect(c, paper, paperRadius); }, darker(style.rim, 0.25), 3);
    if (style.seam) {
        // The dash pattern is part of the context's state, so it is confined to this block;
        // otherwise the frame's outline below would be dashed as well.
        SavedState state(cr);
        const double dash[] = {1, 12};
        cairo_set_dash(cr, dash, 2, 0);
        strokeOutline(
            cr,
            [&](cairo_t* c) { roundedRect(c, paper.inset(10), std::max(4.0, paperRadius - 8)); },
            withAlpha(style.rim, 0.7), 5);
    }
    strokeOutline(
        cr, [&](cairo_t* c) { roundedRect(c, frame, style.radius); }, darker(style.rim, 0.5), 4);
    return paper;
}

void ribbon(cairo_t* cr, Point centre, double width, double height, Colour colour) {
    const double x = centre.x - width / 2;
    const double y = centre.y - height / 2;
    for (const int side : {-1, 1}) {
        // Each tail starts 12 points inside the end of the bar, and the bar is painted after both
        // tails, so it hides where they begin.
        const double tx = centre.x + side * (width / 2 - 12);
        const double reach = height * 0.75;
        cairo_new_path(cr);
        cairo_move_to(cr, tx, y + height * 0.25);
        cairo_line_to(cr, tx + side * reach, y + height * 0.25);
        // This point is drawn in to 0.7 of the reach and makes the notch in the tail. At a height
        // of 40 the tips are 30 out and the notch is 21 out.
        cairo_line_to(cr, tx + side * reach * 0.7, y + height * 0.72);
        cairo_line_to(cr, tx + side * reach, y + height * 1.12);
        cairo_line_to(cr, tx, y + height * 1.12);
        cairo_close_path(cr);
        setSource(cr, darker(colour, 0.3));
        // The path is kept so that the stroke below can outline the same tail.
        cairo_fill_preserve(cr);
        setSource(cr, darker(colour, 0.6));
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    candyButton(cr, {x, y, width, height}, colour, {height * 0.3, 7, false});
}

void gaugeTrack(cairo_t* cr, Rect box) {
    // The inset is half the rim's width of 4, so a stroke centred on the pill's edge stays within
    // the box.
    const Rect pill = box.inset(2);
    cairo_new_path(cr);
    roundedRect(cr, pill, pill.height / 2);
    setSource(cr, withAlpha(hex("#3b2a4a"), 0.55));
    cairo_fill(cr);
    strokeOutline(
        cr, [&](cairo_t* c) { roundedRect(c, pill, pill.height / 2); },
        withAlpha(palette::white, 0.92), 4);
}

void gaugeFill(cairo_t* cr, Rect box, Colour colour) {
    const Rect pill = box.inset(1);
    fillVertical(cr, [&](cairo_t* c) { roundedRect(c, pill, pill.height / 2); }, pill.y,
                 pill.bottom(),
                 {{0, lighter(colour, 0.35)}, {0.5, colour}, {1, darker(colour, 0.2)}});
    cairo_new_path(cr);
    // The gloss is a smaller pill near the top, its radius half its own height. In a pill 40 high
    // it starts 5.6 below the top, is 11.2 high and keeps 12 away from both ends.
    roundedRect(cr,
                {pill.x + pill.height * 0.3, pill.y + pill.height * 0.14,
                 pill.width - pill.height * 0.6, pill.height * 0.28},
                pill.height * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void roundPlate(cairo_t* cr, Point centre, double radius, Colour colour) {
    dropShadow(cr, [&](cairo_t* c) { circle(c, centre, radius); },
               {{0, radius * 0.06}, radius * 0.1, 0.3});
    Shading shading;
    shading.rimShift = {-radius * 0.06, -radius * 0.09};
    // The highlight sits above and to the left of the centre, from -0.55 to 0.25 of the radius
    // across and from -0.75 to -0.33 down, on the side the rim is shifted to.
    shading.gloss =
        Rect{centre.x - radius * 0.55, centre.y - radius * 0.75, radius * 0.8, radius * 0.42};
    shading.outline = outlineFor(radius * 2);
    fillShaded(
        cr, [&](cairo_t* c) { circle(c, centre, radius); }, colour, shading);
}

void starBadge(cairo_t* cr, Point centre, double radius, bool filled) {
    const auto shape = [&](cairo_t* c) { star(c, centre, radius, radius * 0.5); };
    if (filled) {
        dropShadow(cr, shape, {{0, radius * 0.06}, radius * 0.1, 0.3});
        Shading shading;
        shading.rimShift = {-radius * 0.05, -radius * 0.08};
        shading.gloss =
            Rect{centre.x - radius * 0.45, centre.y - radius * 0.55, radius * 0.5, radius * 0.3};
        shading.outline = outlineFor(radius * 2);
        shading.outlineColour = hex("#b86b00");
        fillShaded(cr, shape, hex("#ffd23f"), shading);
    } else {
        // An empty star has no shadow, rim or gloss, so it looks flat. It uses the same shape and
        // the same outlineFor value as the filled one, so either can take the other's place
        // without a change in size.
        cairo_new_path(cr);
        shape(cr);
        setSource(cr, withAlpha(hex("#3b2a4a"), 0.28));
        cairo_fill(cr);
        strokeOutline(cr, shape, withAlpha(palette::white, 0.85), outlineFor(radius * 2));
    }
}

}  // namespace tumblekin::pack
