/*
 * Draws the gear for exercise pictures straight onto a cairo context: a soft shadow on the floor,
 * a mat, a dumbbell and a stationary bike. Sizes and places come from the caller, and the bike's
 * moving parts follow from one angle in degrees. The bike is painted in two passes, so that a
 * rider can go between them; both need the same shape and angle, or the two cranks no longer form
 * a line. Outlined rods share one helper, which leaves its line width, cap and colour set on the
 * context.
 */
#include "exercise_props.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "kit/cairo_handles.h"
#include "kit/paint.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;

// Angles start at the right and, with cairo's y running down, grow clockwise: radius 10 at 90
// degrees is the point 10 below the centre.
Point turned(Point centre, double radius, double degrees) {
    const double a = degrees * kPi / 180;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// A thick rounded bar with an outline, as the rig draws its limbs.
void bar(cairo_t* cr, Point from, Point to, double width, Colour colour) {
    // The wider, darker stroke goes first and the cloth-coloured one over it, leaving 4.5 of
    // outline all round. The round caps reach past both end points by half the stroke's width, so
    // a bar looks longer than the distance between them.
    for (const auto& [w, c] : {std::pair{width + 9, darker(colour, 0.55)}, {width, colour}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, w);
        setSource(cr, c);
        cairo_stroke(cr);
    }
}

}  // namespace

void groundShadow(cairo_t* cr, Point centre, double halfWidth, double halfHeight) {
    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    // Squashes a circle into the wanted ellipse: half sizes of 100 and 20 give a factor of 0.2.
    // Neither may be zero, since cairo refuses a scale of 0 and the context then stays in error.
    cairo_scale(cr, 1, halfHeight / halfWidth);
    const PatternHandle soft(cairo_pattern_create_radial(0, 0, 0, 0, 0, halfWidth));
    cairo_pattern_add_color_stop_rgba(soft.get(), 0, 0.16, 0.1, 0.23, 0.3);
    cairo_pattern_add_color_stop_rgba(soft.get(), 0.6, 0.16, 0.1, 0.23, 0.2);
    // The same colour at no opacity, so the shadow fades out before the circle's edge and shows no
    // rim.
    cairo_pattern_add_color_stop_rgba(soft.get(), 1, 0.16, 0.1, 0.23, 0);
    cairo_new_path(cr);
    circle(cr, {0, 0}, halfWidth);
    // Set while the squashed scale is in force, so the gradient flattens along with the circle.
    // Cairo takes its own reference, and the handle can let go of its one at the end.
    cairo_set_source(cr, soft.get());
    cairo_fill(cr);
}

void exerciseMat(cairo_t* cr, Rect top, Colour colour) {
    // The mat's thickness, which lies below `top`: with a height of 40 it is 14, so the mat ends
    // 14 under the rectangle that was passed in.
    const double edge = top.height * 0.35;
    groundShadow(cr, {top.centreX(), top.bottom() + edge * 0.5}, top.width * 0.5,
                 top.height * 0.45);
    // The top's shape moved down by the thickness. The top is painted over it and leaves a strip
    // of the darker colour showing as the side.
    const Rect side{top.x, top.y + edge, top.width, top.height};
    cairo_new_path(cr);
    roundedRect(cr, side, top.height / 2);
    setSource(cr, darker(colour, 0.3));
    cairo_fill(cr);
    Shading shading;
    shading.outline = 0;
    shading.rimShift = {0, -2};
    shading.gloss = Rect{top.x + top.width * 0.1, top.y + 2, top.width * 0.5, top.height * 0.4};
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, top, top.height / 2); }, colour, shading);
    // Two light stripes along the mat.
    cairo_new_path(cr);
    for (const double f : {0.3, 0.7}) {
        // Starts 0.6 of the height in from the end, beyond the rounded corner's radius of 0.5, so
        // the stripes stay on the straight part.
        cairo_move_to(cr, top.x + top.height * 0.6, top.y + top.height * f);
        cairo_line_to(cr, top.right() - top.height * 0.6, top.y + top.height * f);
    }
    cairo_set_line_width(cr, top.height * 0.08);
    setSource(cr, withAlpha(palette::white, 0.45));
    cairo_stroke(cr);
    strokeOutline(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, side.x + top.height / 2, side.y);
            roundedRect(c, {top.x, top.y, top.width, top.height + edge}, top.height / 2);
        },
        darker(colour, 0.55), 4);
}

void dumbbell(cairo_t* cr, Point grip, double degrees, double length, Colour plates) {
    SavedState state(cr);
    cairo_translate(cr, grip.x, grip.y);
    cairo_rotate(cr, degrees * kPi / 180);
    // `length` is the whole dumbbell, weights included. For 100 the weights take -50 to -28 and 28
    // to 50, and the bar joins them between -28 and 28.
    const double half = length / 2;
    const double plate = length * 0.22;  // one weight's width along the bar
    // Drawn before the weights, which hide its round ends.
    bar(cr, {-half + plate, 0}, {half - plate, 0}, length * 0.1, hex("#9aa3b5"));
    for (const int side : {-1, 1}) {
        const Rect weight{side > 0 ? half - plate : -half, -length * 0.26, plate, length * 0.52};
        Shading shading;
        // Grows with the dumbbell but never falls below 2.5, the value for lengths up to 50.
        shading.outline = std::max(2.5, length * 0.05);
        shading.rimShift = {-1.5, -2.5};
        shading.gloss = Rect{weight.x + 2, weight.y + 3, weight.width * 0.5, weight.height * 0.5};
        fillShaded(
            cr, [&](cairo_t* c) { roundedRect(c, weight, plate * 0.35); }, plates, shading);
    }
}

// exerciseBike places its cranks through this too, so a foot put at this point stays on the pedal
// at any angle.
Point pedal(const BikeShape& bike, double turn) {
    return turned(bike.crank, bike.crankRadius, turn);
}

void exerciseBike(cairo_t* cr, const BikeShape& bike, double turn, bool front) {
    const Colour frame = palette::coral;
    const Colour metal = hex("#9aa3b5");
    const Colour dark = hex("#4a4060");
    const auto crankArm = [&](double at) {
        const Point p = pedal(bike, at);
        bar(cr, bike.crank, p, 9, metal);
        // The tread is offset along x alone and thus stays level while the crank goes round.
        bar(cr, {p.x - 16, p.y}, {p.x + 16, p.y}, 9, dark);
    };
    // The near crank and the hub are the whole front pass; the rest, with the far crank half a
    // turn on, belongs to the pass behind the rider.
    if (front) {
        crankArm(turn);
        Shading hub;
        hub.outline = 4;
        hub.rimShift = {-1, -2};
        fillShaded(
            cr, [&](cairo_t* c) { circle(c, bike.crank, 12); }, metal, hub);
        return;
    }
    // The base rests on the floor on two feet; the post holds the seat, the stem the handlebar
    // with its little screen.
    const double floor = bike.floor;
    const double nose = bike.wheel.x + bike.wheelRadius * 0.4;
    bar(cr, {-40, floor - 12}, {nose, floor - 12}, 14, dark);
    for (const double x : {-40.0, nose}) {
        // Centred 5 above the floor with a width of 10, so the foot's coloured part just touches
        // it.
        bar(cr, {x - 14, floor - 5}, {x + 14, floor - 5}, 10, dark);
    }
    // The post and the seat have fixed coordinates near the origin, while the crank, the wheel and
    // the handlebar come from the shape. A shape has to be laid out round that seat.
    bar(cr, {-8, floor - 14}, {-2, 30}, 18, frame);
    bar(cr, {0, 44}, bike.crank, 16, frame);
    bar(cr, bike.crank, {bike.wheel.x - 20, floor - 14}, 16, frame);
    bar(cr, {bike.wheel.x - 30, bike.wheel.y}, bike.handlebar, 16, frame);
    Shading screen;
    screen.outline = 4;
    screen.rimShift = {-2, -2};
    fillShaded(
        cr,
        [&](cairo_t* c) {
            roundedRect(c, {bike.handlebar.x - 6, bike.handlebar.y - 36, 34, 26}, 7);
        },
        dark, screen);
    cairo_new_path(cr);
    roundedRect(cr, {bike.handlebar.x - 1, bike.handlebar.y - 31, 24, 16}, 4);
    setSource(cr, hex("#8fe3ff"));
    cairo_fill(cr);
    // The flywheel, its spokes turning with the pedals.
    Shading wheel;
    wheel.outline = 5;
    wheel.rimShift = {-3, -4};
    wheel.gloss = Rect{bike.wheel.x - 34, bike.wheel.y - 38, 40, 22};
    // Painted after the frame, so it covers the ends of the bars that run in behind it.
    fillShaded(
        cr, [&](cairo_t* c) { circle(c, bike.wheel, bike.wheelRadius); }, dark, wheel);
    cairo_new_path(cr);
    circle(cr, bike.wheel, bike.wheelRadius * 0.62);
    setSource(cr, metal);
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // The wheel goes round twice for one turn of the pedals. Three spokes look alike every 120
        // degrees, so the picture of them repeats every 60 degrees of `turn`, and a full pedal
        // turn loops without a jump.
        const Point a = turned(bike.wheel, bike.wheelRadius * 0.6, turn * 2 + i * 120);
        cairo_move_to(cr, bike.wheel.x, bike.wheel.y);
        cairo_line_to(cr, a.x, a.y);
    }
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, dark);
    cairo_stroke(cr);
    // The seat, under the rider.
    Shading seat;
    seat.outline = 4.5;
    seat.rimShift = {-2, -3};
    fillShaded(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, -44, 22);
            cairo_curve_to(c, -44, 8, 30, 10, 40, 20);
            cairo_curve_to(c, 44, 30, -44, 40, -44, 22);
            cairo_close_path(c);
        },
        dark, seat);
    // The far crank and pedal, half a turn on; the handlebar's grip.
    crankArm(turn + 180);
    // Last, so that the grip lies over the top of the stem, which ends at the same point.
    bar(cr, {bike.handlebar.x - 18, bike.handlebar.y + 4}, bike.handlebar, 16, dark);
}

}  // namespace tumblekin::pack
