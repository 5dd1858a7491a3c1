// Where the caught balls go. The basketball hoop is two pictures at the same place: its back
// half behind the ball (the ring's far side and the far strings) and its front half over it
// (the near side of the ring and the near strings), so that a ball dropped from above the
// backboard falls through the ring and the net. The football goal stands on the goal line of its
// ground, the rugby posts on the try line (a ball sails over the crossbar and drops behind it),
// and the tennis net crosses the whole window in front of the court.
#include <array>
#include <cmath>
#include <numbers>

#include "kit/cairo_handles.h"
#include "kit/paint.h"
#include "sports_look.h"
#include "sports_parts.h"

namespace tumblekin::pack {
namespace {

const Colour kRing = hex("#ff6a3d");
const Colour kString = hex("#ffffff");
const Colour kPost = hex("#fbfbff");
const Colour kPostOutline = hex("#5a5f75");

// ---- the basketball hoop ----

// The ring's middle (the ball falls through it 512 across the window), its half-width and
// half-depth, and where the net ends.
constexpr Point kRingCentre{72, 40};
constexpr double kRingX = 52, kRingY = 13;
constexpr double kNetBottom = 112, kNetBottomX = 30;
constexpr int kStrings = 12;

// Where string k meets the ring and the net's lower edge (k = 0 at the front middle, going
// round); its front half has a positive sine.
Point ringPoint(double angle) {
    return {kRingCentre.x + kRingX * std::cos(angle), kRingCentre.y + kRingY * std::sin(angle)};
}
Point netBottomPoint(double angle) {
    return {kRingCentre.x + kNetBottomX * std::cos(angle), kNetBottom + 6 * std::sin(angle)};
}

// The net's strings on one side: slanted both ways between the ring and the lower edge, with
// two rows of knots between.
void netStrings(cairo_t* cr, bool front) {
    cairo_new_path(cr);
    for (int k = 0; k < kStrings; ++k) {
        const double a = 2 * std::numbers::pi * k / kStrings;
        const double next = 2 * std::numbers::pi * (k + 1) / kStrings;
        if ((std::sin(a) + std::sin(next) > 0) != front) {
            continue;
        }
        const Point top = ringPoint(a), topNext = ringPoint(next);
        const Point low = netBottomPoint(a), lowNext = netBottomPoint(next);
        cairo_move_to(cr, top.x, top.y);
        cairo_line_to(cr, lowNext.x, lowNext.y);
        cairo_move_to(cr, topNext.x, topNext.y);
        cairo_line_to(cr, low.x, low.y);
    }
    // The far strings are greyer: they are in the shade of the ring.
    tube(cr, 2.6, front ? kString : hex("#d7dbe8"), 1.2, front ? hex("#6a6f85") : hex("#8a8fa5"));
    cairo_new_path(cr);
}

// Half of the ring: the far half (behind the ball) or the near half.
void ringHalf(cairo_t* cr, bool front) {
    cairo_new_path(cr);
    {
        SavedState flat(cr);
        cairo_translate(cr, kRingCentre.x, kRingCentre.y);
        cairo_scale(cr, kRingX, kRingY);
        if (front) {
            cairo_arc(cr, 0, 0, 1, 0, std::numbers::pi);
        } else {
            cairo_arc(cr, 0, 0, 1, std::numbers::pi, 2 * std::numbers::pi);
        }
    }
    tube(cr, 6, front ? kRing : darker(kRing, 0.15), 2, darker(kRing, 0.5));
    cairo_set_line_width(cr, 2);
    setSource(cr, withAlpha(palette::white, front ? 0.5 : 0.25));
    cairo_stroke(cr);
}

void hoopBack(cairo_t* cr, Studio&, const PictureRequest&) {
    // The bracket that holds the ring to the backboard.
    fillShaded(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {60, 16, 24, 20}, 4);
        },
        hex("#8a93a6"), shaded(3, {-2, -2}, std::nullopt, 0.3, 0.2));
    netStrings(cr, false);
    ringHalf(cr, false);
}

void hoopFront(cairo_t* cr, Studio&, const PictureRequest&) {
    netStrings(cr, true);
    ringHalf(cr, true);
}

// ---- the football goal ----

// Posts and crossbar in front, the net going back to a smaller frame behind.
void footballGoal(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    const Rect front{14, 10, box.width - 28, 146};
    const Rect back{44, 34, box.width - 88, 112};
    // The net: a panel at the back and the sides and the top joining it to the front.
    const auto net = [&](cairo_t* c) {
        polygon(c, {{front.x, front.y},
                    {front.right(), front.y},
                    {back.right(), back.y},
                    {back.right(), back.bottom()},
                    {front.right(), front.bottom()},
                    {front.x, front.bottom()},
                    {back.x, back.bottom()},
                    {back.x, back.y}});
    };
    cairo_new_path(cr);
    net(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    {
        SavedState mesh(cr);
        clipTo(cr, net);
        cairo_new_path(cr);
        for (double x = -200; x < box.width + 200; x += 13) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + 160, box.height);
            cairo_move_to(cr, x + 160, 0);
            cairo_line_to(cr, x, box.height);
        }
        cairo_set_line_width(cr, 1.6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
        cairo_stroke(cr);
    }
    // The back frame and the stays, thin and grey.
    cairo_new_path(cr);
    cairo_move_to(cr, back.x, back.bottom());
    cairo_line_to(cr, back.x, back.y);
    cairo_line_to(cr, back.right(), back.y);
    cairo_line_to(cr, back.right(), back.bottom());
    cairo_move_to(cr, front.x, front.y);
    cairo_line_to(cr, back.x, back.y);
    cairo_move_to(cr, front.right(), front.y);
    cairo_line_to(cr, back.right(), back.y);
    cairo_set_line_width(cr, 4);
    setSource(cr, hex("#b9bfd0"));
    cairo_stroke(cr);
    // The posts' shadow on the grass, then the posts and the crossbar.
    dropShadow(cr,
               [&](cairo_t* c) { cairo_rectangle(c, front.x, front.bottom() - 2, front.width, 4); },
               {{0, 0}, 3, 0.3});
    const auto frame = [&](cairo_t* c) {
        cairo_move_to(c, front.x, front.bottom());
        cairo_line_to(c, front.x, front.y);
        cairo_line_to(c, front.right(), front.y);
        cairo_line_to(c, front.right(), front.bottom());
    };
    cairo_new_path(cr);
    frame(cr);
    tube(cr, 9, kPost, 2.5, kPostOutline);
    cairo_set_line_width(cr, 3);
    setSource(cr, hex("#d8dcea"));
    cairo_translate(cr, 2, 2);
    cairo_stroke(cr);
}

// ---- the rugby posts ----

// Two tall uprights 140 apart with the crossbar well below the ball's highest point, padded at
// the foot in the home side's colour.
void rugbyPosts(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    const double crossbar = 150, foot = box.height - 4;
    const double uprights[] = {40, box.width - 40};
    for (const double x : uprights) {
        dropShadow(cr, [&](cairo_t* c) { ellipse(c, {x + 4, foot - 2}, 22, 4); }, {{0, 0}, 3, 0.3});
    }
    cairo_new_path(cr);
    for (const double x : uprights) {
        cairo_move_to(cr, x, 6);
        cairo_line_to(cr, x, foot - 10);
    }
    cairo_move_to(cr, uprights[0], crossbar);
    cairo_line_to(cr, uprights[1], crossbar);
    tube(cr, 8, kPost, 2.5, kPostOutline);
    cairo_new_path(cr);
    const Colour pad = sportLook(Sport::Rugby).right.shirt;
    for (const double x : uprights) {
        const Rect padding{x - 15, foot - 70, 30, 68};
        fillShaded(
            cr, [&](cairo_t* c) { roundedRect(c, padding, 10); }, pad,
            shaded(3.5, {-5, 0}, Rect{padding.x + 4, padding.y + 6, 8, 50}, 0.35, 0.2));
        cairo_new_path(cr);
        cairo_rectangle(cr, padding.x + 2, padding.y + 26, padding.width - 4, 10);
        setSource(cr, palette::white);
        cairo_fill(cr);
    }
}

// ---- the tennis net ----

void tennisNet(cairo_t* cr, Studio&, const PictureRequest& request) {
    const double width = request.width();
    const double posts[] = {14, width - 14};
    const double top = 240, sag = 12, bottom = 318;
    const auto band = [&](cairo_t* c) {
        cairo_move_to(c, posts[0], top);
        cairo_curve_to(c, width * 0.3, top + sag, width * 0.7, top + sag, posts[1], top);
        cairo_line_to(c, posts[1], bottom);
        cairo_line_to(c, posts[0], bottom);
        cairo_close_path(c);
    };
    dropShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, bottom - 2, width, 8); },
               {{0, 4}, 5, 0.25});
    cairo_new_path(cr);
    band(cr);
    setSource(cr, withAlpha(hex("#1d2430"), 0.45));
    cairo_fill(cr);
    {
        SavedState mesh(cr);
        clipTo(cr, band);
        cairo_new_path(cr);
        for (double x = posts[0]; x < posts[1]; x += 11) {
            cairo_move_to(cr, x, top - 10);
            cairo_line_to(cr, x, bottom);
        }
        for (double y = top; y < bottom; y += 11) {
            cairo_move_to(cr, posts[0], y + sag);
            cairo_line_to(cr, posts[1], y + sag);
        }
        cairo_set_line_width(cr, 1.5);
        setSource(cr, withAlpha(palette::white, 0.45));
        cairo_stroke(cr);
    }
    // The tape along the top and the strap in the middle.
    cairo_new_path(cr);
    cairo_move_to(cr, posts[0], top);
    cairo_curve_to(cr, width * 0.3, top + sag, width * 0.7, top + sag, posts[1], top);
    tube(cr, 9, palette::white, 2.5, hex("#9aa3b8"));
    cairo_new_path(cr);
    fillShaded(
        cr, [&](cairo_t* c) { cairo_rectangle(c, width / 2 - 5, top + sag, 10, 68); },
        palette::white, shaded(2, {0, 0}, std::nullopt, 0.3, 0.1));
    for (const double x : posts) {
        fillShaded(
            cr,
            [&](cairo_t* c) {
                roundedRect(c, {x - 8, top - 14, 16, bottom - top + 20}, 6);
            },
            hex("#2f6f4a"), shaded(3, {-3, 0}, Rect{x - 6, top - 10, 4, 80}, 0.35, 0.2));
    }
}

constexpr std::array<PictureRule, 5> kRules{{
    {"BasketBall_Net_Back.png", hoopBack},
    {"BasketBall_Net_Top.png", hoopFront},
    {"FootBall_Net#.png", footballGoal},
    {"Rugby_Net.png", rugbyPosts},
    {"Tennis_Net_IPad.png", tennisNet},
}};

}  // namespace

std::span<const PictureRule> sportsGoalPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
