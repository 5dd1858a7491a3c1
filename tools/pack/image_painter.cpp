/*
 * Picks a painter for a manifest entry and runs it on a canvas. paintImage looks up the hint's
 * style in kStyles, fills a Job with the name, hue, frame, label and canvas size, and calls the
 * painter from the matching row. Painters get everything through that Job and derive their
 * measures from its w and h, so both must be set before the call. Shapes are functions of x and y
 * that are negative inside, with y growing downwards. Later fills lie over earlier ones, so the
 * order of calls within a painter decides what covers what.
 */
#include "image_painter.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

#include "stable_hash.h"

namespace tumblekin::placeholder {
namespace {

constexpr Colour kWhite{255, 255, 255, 255};
constexpr Colour kInk{45, 40, 70, 255};
constexpr Colour kSkin{255, 214, 170, 255};

struct Frame {
    int number = 0;
    int count = 0;
};

// Everything a style painter needs about the picture it paints.
struct Job {
    // References to the caller's objects, so a Job must not outlive the paintImage call that
    // builds it.
    Canvas& canvas;
    TextWriter& text;
    const ManifestEntry& entry;
    std::string shortName;       // the file name without its extension
    float hue = 0;               // 0..360, from the file name
    std::optional<Frame> frame;  // "frame N of M" in the hint
    std::string bigLabel;        // frame number, or the number a plate or thumbnail shows
    // Canvas size in pixels, kept as floats so that the painters' divisions keep their fractions.
    float w = 0, h = 0;

    // The shorter edge. Radii and line widths taken from it stay in proportion on long, narrow
    // pictures.
    float side() const { return std::min(w, h); }
    // A plain, case-sensitive substring test on the hint's detail and on the file name, so a word
    // also matches inside a longer one: "star" is found in "start". Where a painter tests several
    // words, the first test that succeeds decides.
    bool detailHas(std::string_view word) const {
        return hintDetail(entry).find(word) != std::string_view::npos ||
               shortName.find(word) != std::string::npos;
    }
    void writeName(Box box, int maxSize) const {
        text.writeCentred(canvas, shortName, box, maxSize, kWhite, kInk);
    }
    // The size limit is 80% of the box height in whole numbers, but at least 8: a box 34 high
    // allows 27.
    void writeBig(Box box) const {
        text.writeCentred(canvas, bigLabel, box, std::max(8, box.height * 8 / 10), kWhite, kInk);
    }
    // The canvas less the same number of pixels on all four sides. The margin is a fraction of the
    // shorter edge: 0.1 on 200 by 100 gives a box at 10, 10 that is 180 wide and 80 high.
    Box whole(float margin) const {
        const int m = static_cast<int>(side() * margin);
        return {m, m, static_cast<int>(w) - 2 * m, static_cast<int>(h) - 2 * m};
    }
    // A strip between two fractions of the height. The margin is a fraction of the width and
    // applies to left and right alone: on 100 by 200, band(0.5, 0.75) starts at x 6, y 100 and is
    // 88 wide and 50 high.
    Box band(float top, float bottom, float margin = 0.06f) const {
        const int m = static_cast<int>(w * margin);
        return {m, static_cast<int>(h * top), static_cast<int>(w) - 2 * m,
                static_cast<int>(h * (bottom - top))};
    }
};

// Converts by colour sixths: c is the strongest channel above the grey base m, and x the middle
// one. Saturation and value must lie in 0..1, or the sums leave the byte range. Hue 120,
// saturation 0.5, value 1 gives c 0.5, x 0 and m 0.5, which rounds to 128, 255, 128.
Colour hsv(float hue, float saturation, float value, std::uint8_t alpha = 255) {
    // fmod keeps the sign of its input, so a turn is added and the remainder taken again: -30
    // becomes 330, and 400 becomes 40. Callers can therefore add offsets to job.hue freely.
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
    const float c = value * saturation;
    const float x = c * (1 - std::abs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const auto byte = [m](float v) {
        return static_cast<std::uint8_t>(std::lround((v + m) * 255.0f));
    };
    return {byte(r), byte(g), byte(b), alpha};
}

// Reads "frame 3 of 8" as number 3, count 8. The first "frame " in the hint is the one tried; if
// no two numbers follow it in that form, there is no frame. The numbers are not range-checked, so
// painters test count before dividing by it.
std::optional<Frame> frameOf(std::string_view hint) {
    const std::size_t at = hint.find("frame ");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    Frame frame;
    // sscanf needs a terminated string, which a string_view does not promise, so the tail is
    // copied first.
    if (std::sscanf(std::string(hint.substr(at)).c_str(), "frame %d of %d", &frame.number,
                    &frame.count) != 2) {
        return std::nullopt;
    }
    return frame;
}

// The last run of digits in text, or "".
std::string lastNumber(std::string_view text) {
    // Scans backwards twice: past the trailing non-digits, then through the digits. For
    // "level_12_b" end stops at 8 and start at 6, giving "12"; without digits both reach 0 and the
    // result is empty. The casts matter because isdigit is undefined for negative char values.
    std::size_t end = text.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) {
        --start;
    }
    return std::string(text.substr(start, end - start));
}

// Shade that darkens from top to bottom.
auto verticalShade(Colour top, Colour bottom, float height) {
    // y counts from the top of the canvas, not of the shape, so a shape lower down starts part-way
    // through the shade. The colours and height are captured by value because the lambda outlives
    // this call.
    return [=](float, float y) { return mix(top, bottom, std::clamp(y / height, 0.0f, 1.0f)); };
}

// Half the edge width goes to outline because outline reaches that far to both sides of the
// border. The outer half therefore lies beyond the shape, and callers inset their shapes to make
// room. The edge comes second, or the fill would cover its inner half.
template <class Sdf>
void fillWithEdge(Canvas& canvas, const Sdf& shape, Colour fillColour, Colour edge,
                  float edgeWidth) {
    canvas.fill(shape, fillColour);
    canvas.fill(outline(shape, edgeWidth / 2), edge);
}

// --- styles ------------------------------------------------------------------------------

void paintBackground(Job& job) {
    Canvas& c = job.canvas;
    // A constant negative distance counts every pixel as inside, so the shade covers the whole
    // canvas.
    c.fillShaded([](float, float) { return -1.0f; },
                 verticalShade(hsv(job.hue, 0.22f, 0.99f), hsv(job.hue, 0.45f, 0.88f), job.h));
    // Both ellipses are centred below the bottom edge, so just their tops show, as hills: this one
    // peaks at 0.75 of the height (1.08 - 0.33), the next at 0.82.
    c.fill(Ellipse{job.w * 0.25f, job.h * 1.08f, job.w * 0.45f, job.h * 0.33f},
           hsv(job.hue + 40, 0.45f, 0.78f));
    c.fill(Ellipse{job.w * 0.8f, job.h * 1.1f, job.w * 0.4f, job.h * 0.28f},
           hsv(job.hue + 60, 0.5f, 0.7f));
    job.writeName(job.band(0.38f, 0.62f, 0.1f), static_cast<int>(job.h / 10));
}

void paintScenery(Job& job) {
    // Nothing is painted above the horizon except the upper half of the horizon line; the canvas
    // keeps what it held there.
    const float horizon = job.h * 0.57f;
    // Boxes are given by centre and half extents. With a height of 100 the centre is 78.5 and the
    // half height 21.5, which spans 57 to 100. The 2 extra pixels push the side borders off the
    // picture.
    const RoundedBox ground{job.w / 2, (horizon + job.h) / 2, job.w / 2 + 2, (job.h - horizon) / 2,
                            0};
    job.canvas.fillShaded(
        ground, verticalShade(hsv(job.hue, 0.45f, 0.82f), hsv(job.hue, 0.6f, 0.55f), job.h));
    job.canvas.fill(Capsule{{0, horizon}, {job.w, horizon}, 3}, hsv(job.hue, 0.3f, 0.95f));
    job.writeName(job.band(0.66f, 0.9f, 0.1f), static_cast<int>(job.h / 12));
}

void paintOverlay(Job& job) {
    // From 512 pixels of width on, the region is a strip from 42% to 62% of the height; narrower
    // pictures are covered whole but for 2 pixels at the borders.
    const bool wide = job.w >= 512;
    const float top = wide ? job.h * 0.42f : 2;
    const float bottom = wide ? job.h * 0.62f : job.h - 2;
    const RoundedBox region{job.w / 2, (top + bottom) / 2, job.w / 2 - 2, (bottom - top) / 2,
                            job.side() * 0.08f};
    const float spacing = std::max(6.0f, job.side() / 12);
    const auto grid = [spacing](float x, float y) {
        const float gx = std::abs(std::fmod(x, spacing) - spacing / 2);
        const float gy = std::abs(std::fmod(y, spacing) - spacing / 2);
        return spacing / 2 - std::max(gx, gy) - 0.8f;
    };
    job.canvas.fill(region, hsv(job.hue, 0.3f, 0.95f, 50));
    job.canvas.fill(intersect(region, grid), hsv(job.hue, 0.2f, 1.0f, 150));
    job.canvas.fill(outline(region, 2.5f), hsv(job.hue, 0.6f, 0.6f, 230));
    const int t = static_cast<int>(top);
    job.writeName({4, t, static_cast<int>(job.w) - 8, static_cast<int>((bottom - top) / 3)},
                  static_cast<int>(job.side() / 8));
}

void paintScreenFrame(Job& job) {
    const float border = job.side() * 0.06f;
    const RoundedBox outer{job.w / 2, job.h / 2, job.w / 2, job.h / 2, border * 1.2f};
    const RoundedBox inner{job.w / 2, job.h / 2, job.w / 2 - border, job.h / 2 - border,
                           border * 0.6f};
    // The middle gets a faint tint that lets the picture behind show through; the frame is the
    // outer box with the inner one cut out, so the two fills do not overlap.
    job.canvas.fill(inner, hsv(job.hue, 0.15f, 1.0f, 70));
    job.canvas.fillShaded(subtract(outer, inner), verticalShade(hsv(job.hue, 0.55f, 0.9f),
                                                                hsv(job.hue, 0.65f, 0.7f), job.h));
    // The name has to fit into the top border, so both the box height and the text size come from
    // the border's width.
    job.writeName({static_cast<int>(border), 0, static_cast<int>(job.w - 2 * border),
                   static_cast<int>(border)},
                  static_cast<int>(border * 0.8f));
}

void paintDimmer(Job& job) {
    // Black at alpha 150 of 255 covers about 59% of what lies behind.
    job.canvas.fill([](float, float) { return -1.0f; }, Colour{0, 0, 0, 150});
    // Calls the text writer directly because writeName uses opaque colours, and this name should
    // stay faint.
    job.text.writeCentred(job.canvas, job.shortName, job.band(0.9f, 0.98f), 24,
                          Colour{255, 255, 255, 110}, Colour{0, 0, 0, 60});
}

void paintPanel(Job& job) {
    // The inset of 3 holds the outer half of the edge up to a side of 540, where the edge is 6
    // wide.
    const RoundedBox panel{job.w / 2, job.h / 2, job.w / 2 - 3, job.h / 2 - 3, job.side() * 0.08f};
    fillWithEdge(job.canvas, panel, hsv(job.hue, 0.18f, 0.99f, 245), hsv(job.hue, 0.55f, 0.7f),
                 std::max(3.0f, job.side() / 90));
    job.writeName(job.band(0.03f, 0.2f, 0.08f), static_cast<int>(job.side() / 9));
}

// The body shared by buttons and thumbnails. The lower end of the shade uses saturation + 0.2, so
// the argument must not exceed 0.8, the most that keeps hsv in range.
void paintButtonShape(Job& job, float saturation) {
    const RoundedBox button{job.w / 2, job.h / 2, job.w / 2 - 3, job.h / 2 - 3, job.side() * 0.28f};
    job.canvas.fillShaded(button, verticalShade(hsv(job.hue, saturation, 0.97f),
                                                hsv(job.hue, saturation + 0.2f, 0.75f), job.h));
    const Ellipse shine{job.w / 2, job.h * 0.25f, job.w * 0.42f, job.h * 0.2f};
    // Clipped to the button so that the shine cannot spill past the rounded corners. The outline
    // follows and stays unbroken over it.
    job.canvas.fill(intersect(button, shine), Colour{255, 255, 255, 60});
    job.canvas.fill(outline(button, std::max(1.5f, job.side() / 60)), kInk);
}

void paintButton(Job& job) {
    paintButtonShape(job, 0.55f);
    job.writeName(job.whole(0.12f), static_cast<int>(job.h * 0.3f));
}

void paintThumbnail(Job& job) {
    paintButtonShape(job, 0.35f);
    job.writeBig(job.band(0.08f, 0.62f));
    job.writeName(job.band(0.62f, 0.92f, 0.1f), static_cast<int>(job.h * 0.12f));
}

void paintIcon(Job& job) {
    const RoundedBox icon{job.w / 2, job.h / 2, job.w / 2 - 1, job.h / 2 - 1, job.side() * 0.22f};
    fillWithEdge(job.canvas, icon, hsv(job.hue, 0.5f, 0.95f), kInk, 1.5f);
    job.writeName(job.whole(0.08f), static_cast<int>(job.h * 0.3f));
}

void paintTitle(Job& job) {
    // The outline reaches 3 pixels to either side of the border, so an inset of 4 keeps it wholly
    // on the canvas.
    const RoundedBox banner{job.w / 2, job.h / 2, job.w / 2 - 4, job.h / 2 - 4, job.h * 0.3f};
    job.canvas.fillShaded(banner,
                          verticalShade(hsv(job.hue, 0.5f, 1.0f), hsv(job.hue, 0.7f, 0.8f), job.h));
    job.canvas.fill(outline(banner, 3), kInk);
    job.writeName(job.whole(0.12f), static_cast<int>(job.h * 0.4f));
}

// A little figure; the arms swing up over the frames of an animation so that it visibly moves.
void paintCharacter(Job& job) {
    const float w = job.w, h = job.h;
    const float edge = std::max(1.5f, job.side() / 120);
    const Colour body = hsv(job.hue, 0.5f, 0.9f);
    // Runs from 0 on the first frame to 1 on the last. A still picture or a one-frame animation
    // keeps the middle pose, which also avoids dividing by zero.
    float swing = 0.5f;
    if (job.frame && job.frame->count > 1) {
        swing =
            static_cast<float>(job.frame->number - 1) / static_cast<float>(job.frame->count - 1);
    }
    // Measured from straight down and turning outwards. With three frames the arms stand at 63,
    // 144 and 225 degrees: low at the sides, raised, then above the shoulders and leaning inwards.
    const float angle = static_cast<float>(std::numbers::pi) * (0.35f + 0.9f * swing);
    const float armLength = h * 0.24f;
    // The factor -1 or 1 mirrors the offsets from the middle. Limbs are painted before the torso,
    // which then covers the joints at shoulder and hip.
    for (const float side : {-1.0f, 1.0f}) {
        const Point shoulder{w / 2 + side * w * 0.2f, h * 0.4f};
        const Point hand{shoulder.x + side * armLength * std::sin(angle),
                         shoulder.y + armLength * std::cos(angle)};
        fillWithEdge(job.canvas, Capsule{shoulder, hand, w * 0.05f}, kSkin, kInk, edge);
        const Point hip{w / 2 + side * w * 0.1f, h * 0.78f};
        const Point foot{w / 2 + side * w * 0.14f, h * 0.96f};
        fillWithEdge(job.canvas, Capsule{hip, foot, w * 0.055f}, hsv(job.hue + 180, 0.4f, 0.6f),
                     kInk, edge);
    }
    const RoundedBox torso{w / 2, h * 0.58f, w * 0.23f, h * 0.22f, w * 0.1f};
    fillWithEdge(job.canvas, torso, body, kInk, edge);
    // The smaller of two limits: the width keeps the head in scale on narrow pictures, and the
    // height keeps its top at 3% of the height or lower.
    const Circle head{w / 2, h * 0.2f, std::min(w * 0.22f, h * 0.17f)};
    fillWithEdge(job.canvas, head, kSkin, kInk, edge);
    const float eyeRadius = head.radius * 0.12f;
    job.canvas.fill(Circle{w / 2 - head.radius * 0.35f, head.cy - head.radius * 0.1f, eyeRadius},
                    kInk);
    job.canvas.fill(Circle{w / 2 + head.radius * 0.35f, head.cy - head.radius * 0.1f, eyeRadius},
                    kInk);
    // The box lies on the torso. Without a frame nothing is written there, even if bigLabel holds
    // a number from the name.
    if (job.frame) {
        job.writeBig({static_cast<int>(w * 0.27f), static_cast<int>(h * 0.4f),
                      static_cast<int>(w * 0.46f), static_cast<int>(h * 0.34f)});
    }
    job.writeName(job.band(0.86f, 1.0f, 0.02f), static_cast<int>(h * 0.05f));
}

// The mood words are tested in this order and the first one found wins; with none of them the
// mouth is a short straight line. cx and cy place the mouth, and size is about half its width.
void paintMouth(Job& job, float cx, float cy, float size) {
    const Colour lips{170, 40, 60, 255};
    if (job.detailHas("happy")) {
        const Ellipse smile{cx, cy, size, size * 0.7f};
        // cy - y is negative below cy, so the intersection keeps the lower half of the ellipse:
        // flat on top, round beneath.
        job.canvas.fill(intersect(smile, [cy](float, float y) { return cy - y; }), lips);
    } else if (job.detailHas("sad")) {
        // The ellipse is lowered by its own half height, so its top touches cy, and just the upper
        // part of its outline is kept as an arch. With cy 50 and size 10 the centre is at 56, the
        // top at 50 and the cut at 55.
        const Ellipse frown{cx, cy + size * 0.6f, size, size * 0.6f};
        job.canvas.fill(intersect(outline(frown, size * 0.08f),
                                  [edge = cy + size * 0.5f](float, float y) { return y - edge; }),
                        lips);
    } else if (job.detailHas("woried")) {
        job.canvas.fill(
            Capsule{{cx - size, cy + size * 0.1f}, {cx + size, cy - size * 0.1f}, size * 0.09f},
            lips);
    } else if (job.detailHas("eating")) {
        // The mouth opens with the frame number, not with progress through the animation: frame 1
        // gives 0.4 and frame 3 gives 0.8. A picture without a frame gets 0.6, the same as frame
        // 2.
        const float open = job.frame ? 0.2f + 0.2f * static_cast<float>(job.frame->number) : 0.6f;
        job.canvas.fill(Ellipse{cx, cy, size * 0.6f, size * open * 0.7f}, lips);
    } else {
        job.canvas.fill(Capsule{{cx - size * 0.6f, cy}, {cx + size * 0.6f, cy}, size * 0.09f},
                        lips);
    }
}

// openness 1 gives round eyes, and smaller values flatten them. The half height never falls below
// 1.5, so a closed eye remains visible as a slit.
void paintEyes(Job& job, float openness) {
    const float r = job.side() * 0.07f;
    for (const float side : {-1.0f, 1.0f}) {
        const float cx = job.w / 2 + side * job.w * 0.16f;
        job.canvas.fill(Ellipse{cx, job.h * 0.42f, r, std::max(1.5f, r * openness)}, kWhite);
        job.canvas.fill(outline(Ellipse{cx, job.h * 0.42f, r, std::max(1.5f, r * openness)}, 1),
                        kInk);
        // The pupil shrinks along with the eye to half its open height, so it stays within the
        // white; at 0.3 and below it is left out.
        if (openness > 0.3f) {
            job.canvas.fill(Circle{cx, job.h * 0.42f, r * 0.5f * openness}, kInk);
        }
    }
}

// The part is chosen by the first word found: eyes, hair, goggles, then face. The file name is
// searched too, so a name with both "eyes" and "face" is painted as eyes alone. Anything else
// becomes a plain oval with its name.
void paintCharacterPart(Job& job) {
    const float edge = std::max(1.5f, job.side() / 80);
    if (job.detailHas("eyes")) {  // only the eyes: the face below shows through
        float openness = 1.0f;
        if (job.frame && job.frame->count > 1) {
            // Closes the eyes over the animation, from 1 on the first frame to 0.1 on the last.
            // Five frames give 1, 0.775, 0.55, 0.325 and 0.1, so the pupils vanish on the fifth.
            openness = 1.0f - 0.9f * static_cast<float>(job.frame->number - 1) /
                                  static_cast<float>(job.frame->count - 1);
        }
        paintEyes(job, openness);
        if (job.frame) {
            job.writeBig(job.band(0.02f, 0.22f));
        }
        return;
    }
    if (job.detailHas("hair")) {  // a cap of hair with the face free below it
        // In the middle the cap reaches from 0.02 of the height (0.62 - 0.6) to 0.42 (1.02 - 0.6),
        // which is why the name's band ends at 0.4. The cut-out is narrower than the cap, so hair
        // hangs down at both sides.
        const auto cap = subtract(Ellipse{job.w / 2, job.h * 0.62f, job.w / 2 - edge, job.h * 0.6f},
                                  Ellipse{job.w / 2, job.h * 1.02f, job.w * 0.42f, job.h * 0.6f});
        fillWithEdge(job.canvas, cap, hsv(job.hue, 0.45f, 0.85f), kInk, edge);
        job.writeName(job.band(0.08f, 0.4f, 0.2f), static_cast<int>(job.h * 0.2f));
        return;
    }
    if (job.detailHas("goggles")) {  // two lenses and a bridge
        const float radius = std::min(job.w * 0.2f, job.h * 0.42f);
        const Colour frame = hsv(job.hue, 0.6f, 0.7f);
        for (const float x : {job.w * 0.3f, job.w * 0.7f}) {
            const Circle lens{x, job.h / 2, radius};
            job.canvas.fill(lens, hsv(job.hue, 0.3f, 1.0f, 90));
            job.canvas.fill(outline(lens, edge * 1.5f), frame);
        }
        // Joins the inner rims of the lenses. On 200 by 50 the radius is 21 and the bridge runs
        // from x 81 to 119; where the width sets the radius, the lenses meet and the bridge has no
        // length.
        job.canvas.fill(Capsule{{job.w * 0.3f + radius, job.h / 2},
                                {job.w * 0.7f - radius, job.h / 2},
                                edge * 1.5f},
                        frame);
        job.writeName(job.band(0.3f, 0.7f, 0.32f), static_cast<int>(job.h * 0.2f));
        return;
    }
    // A cat's face is left out here: it gets the hue colour and the name, without skin, eyes or
    // mouth.
    const bool face = job.detailHas("face") && !job.detailHas("cat");
    const Ellipse shape{job.w / 2, job.h / 2, job.w / 2 - edge, job.h / 2 - edge};
    fillWithEdge(job.canvas, shape, face ? kSkin : hsv(job.hue, 0.45f, 0.92f), kInk, edge);
    if (face) {
        paintEyes(job, 1.0f);
        paintMouth(job, job.w / 2, job.h * 0.66f, job.side() * 0.16f);
        if (job.frame) {
            job.writeBig(job.band(0.05f, 0.3f));
        }
        job.writeName(job.band(0.78f, 0.92f, 0.2f), static_cast<int>(job.h * 0.08f));
        return;
    }
    job.writeName(job.whole(0.15f), static_cast<int>(job.side() * 0.3f));
}

void paintProp(Job& job) {
    const RoundedBox prop{job.w / 2, job.h / 2, job.w / 2 - 2, job.h / 2 - 2, job.side() * 0.25f};
    job.canvas.fillShaded(
        prop, verticalShade(hsv(job.hue, 0.4f, 0.96f), hsv(job.hue, 0.55f, 0.78f), job.h));
    job.canvas.fill(outline(prop, std::max(1.0f, job.side() / 70)), kInk);
    // A frame number takes the upper part and pushes the name into the lower one; otherwise the
    // name has the whole shape and may be larger.
    if (job.frame) {
        job.writeBig(job.band(0.05f, 0.6f));
        job.writeName(job.band(0.6f, 0.95f), static_cast<int>(job.h * 0.2f));
        return;
    }
    job.writeName(job.whole(0.1f), static_cast<int>(job.side() * 0.35f));
}

void paintRound(Job& job, Colour colour, bool seams) {
    const Circle ball{job.w / 2, job.h / 2, job.side() / 2 - 2};
    const Point light{job.w * 0.38f, job.h * 0.35f};
    // Shades by distance from a light spot up and left of the middle: 35% towards white at the
    // spot, turning to 35% towards ink at a distance of one side length.
    job.canvas.fillShaded(ball, [&](float x, float y) {
        return mix(mix(colour, kWhite, 0.35f), mix(colour, kInk, 0.35f),
                   std::clamp(std::hypot(x - light.x, y - light.y) / job.side(), 0.0f, 1.0f));
    });
    if (seams) {
        const float r = ball.radius;
        // Clipped to the ball because the capsule's round ends would stick out past the rim.
        job.canvas.fill(intersect(ball, Capsule{{ball.cx - r, ball.cy}, {ball.cx + r, ball.cy}, 1}),
                        withAlpha(kInk, 160));
        job.canvas.fill(intersect(ball, Capsule{{ball.cx, ball.cy - r}, {ball.cx, ball.cy + r}, 1}),
                        withAlpha(kInk, 160));
    }
    job.canvas.fill(outline(ball, 1), kInk);
}

void paintBall(Job& job) {
    paintRound(job, hsv(job.hue, 0.7f, 0.95f), true);
    job.writeName(job.whole(0.2f), static_cast<int>(job.side() * 0.25f));
}

void paintBomb(Job& job) {
    const float s = job.side();
    // Painted before the body, which on a square picture covers the fuse's lower end; the spark
    // comes after and covers the upper end.
    job.canvas.fill(
        Capsule{{job.w * 0.6f, job.h * 0.25f}, {job.w * 0.8f, job.h * 0.08f}, s * 0.04f},
        Colour{140, 110, 70, 255});
    const float r = s * 0.36f;
    const Circle body{job.w / 2, job.h * 0.56f, r};
    job.canvas.fillShaded(body, [&](float x, float y) {
        return mix(Colour{110, 110, 130, 255}, Colour{25, 25, 35, 255},
                   std::clamp(std::hypot(x - job.w * 0.4f, y - job.h * 0.45f) / r, 0.0f, 1.0f));
    });
    job.canvas.fill(Circle{job.w * 0.82f, job.h * 0.08f, s * 0.07f}, Colour{255, 170, 30, 255});
    // As wide as the body and half as high, centred on it, so the name stays clear of fuse and
    // spark.
    job.writeName({static_cast<int>(job.w / 2 - r), static_cast<int>(body.cy - r / 2),
                   static_cast<int>(2 * r), static_cast<int>(r)},
                  static_cast<int>(r * 0.5f));
}

void paintMarker(Job& job) {
    const Circle marker{job.w / 2, job.h / 2, job.side() / 2 - 2};
    fillWithEdge(job.canvas, marker, hsv(job.hue, 0.25f, 1.0f), kInk, 2);
    // Just these two moods get a face; other words that paintMouth knows fall through to the dot
    // and the name.
    if (job.detailHas("happy") || job.detailHas("sad")) {
        paintEyes(job, 1.0f);
        paintMouth(job, job.w / 2, job.h * 0.66f, job.side() * 0.18f);
        return;
    }
    job.canvas.fill(Circle{job.w / 2, job.h / 2, job.side() * 0.12f}, hsv(job.hue, 0.7f, 0.8f));
    job.writeName(job.band(0.6f, 0.9f, 0.15f), static_cast<int>(job.side() * 0.18f));
}

// The workout meter: the lower half is the red zone below the base.
void paintMeter(Job& job) {
    // The corner radius equals the half width, which rounds the ends of an upright meter into half
    // circles.
    const RoundedBox track{job.w / 2, job.h / 2, job.w / 2 - 2, job.h / 2 - 2, job.w / 2 - 2};
    job.canvas.fillShaded(track, [&](float, float y) {
        return y > job.h / 2 ? Colour{200, 50, 50, 255} : Colour{50, 50, 60, 255};
    });
    // Seventeen marks split the height into 18 steps, with none at the ends. The ninth falls
    // exactly where the two colours meet.
    for (int step = 1; step < 18; ++step) {
        const float y = job.h * static_cast<float>(step) / 18.0f;
        job.canvas.fill(Capsule{{job.w * 0.3f, y}, {job.w * 0.7f, y}, 0.8f},
                        Colour{230, 230, 230, 200});
    }
    job.canvas.fill(outline(track, 1.5f), kInk);
}

// The first word found wins, so a bar with both "health" and "water" is red. Without a known word
// the colour comes from the file name's hue.
Colour barColour(const Job& job) {
    if (job.detailHas("health"))
        return Colour{230, 60, 70, 255};
    if (job.detailHas("energy"))
        return Colour{250, 190, 40, 255};
    if (job.detailHas("water"))
        return Colour{90, 170, 240, 220};
    if (job.detailHas("milk"))
        return Colour{250, 250, 245, 255};
    if (job.detailHas("tinted"))
        return Colour{235, 235, 235, 255};
    return hsv(job.hue, 0.6f, 0.9f);
}

void paintBar(Job& job) {
    const float radius = std::min(job.w, job.h) / 2 - 1;
    const RoundedBox bar{job.w / 2, job.h / 2, job.w / 2 - 1, job.h / 2 - 1, radius};
    const Colour colour = barColour(job);
    // A background bar is dark and shows its colour in the edge alone, so it stays distinct from a
    // filled bar of the same kind.
    if (job.detailHas("background")) {
        fillWithEdge(job.canvas, bar, Colour{60, 55, 80, 235}, colour, 3);
    } else {
        job.canvas.fillShaded(bar, verticalShade(mix(colour, kWhite, 0.3f), colour, job.h));
        job.canvas.fill(outline(bar, 1), withAlpha(kInk, 180));
    }
    job.writeName(job.whole(0.12f), static_cast<int>(job.side() * 0.5f));
}

void paintLabelPlate(Job& job) {
    const RoundedBox plate{job.w / 2, job.h / 2, job.w / 2 - 2, job.h / 2 - 2, job.side() * 0.2f};
    job.canvas.fillShaded(
        plate, verticalShade(hsv(job.hue, 0.45f, 0.95f), hsv(job.hue, 0.6f, 0.7f), job.h));
    job.canvas.fill(outline(plate, 2), kInk);
    // Without a number the name gets the whole plate instead of the narrow strip at the bottom.
    if (job.bigLabel.empty()) {
        job.writeName(job.whole(0.12f), static_cast<int>(job.side() * 0.3f));
        return;
    }
    job.writeBig(job.band(0.08f, 0.78f));
    job.writeName(job.band(0.76f, 0.95f, 0.1f), static_cast<int>(job.h * 0.12f));
}

void paintDial(Job& job) {
    const float thickness = job.side() * 0.1f;
    // The radius runs along the middle of the band, which extends by thickness to both sides. With
    // a side of 100 the thickness is 10 and the radius 39, so the band spans 29 to 49, where the
    // two ink lines go.
    const Circle ring{job.w / 2, job.h / 2, job.side() / 2 - thickness - 1};
    job.canvas.fill(outline(ring, thickness), hsv(job.hue, 0.6f, 0.95f));
    job.canvas.fill(outline(Circle{ring.cx, ring.cy, ring.radius + thickness}, 0.8f), kInk);
    job.canvas.fill(outline(Circle{ring.cx, ring.cy, ring.radius - thickness}, 0.8f), kInk);
}

// Traces a closed curve in 64 steps. Its lowest point is -17, at half a turn, so dividing by 34
// puts the tip size / 2 below cy. y is subtracted because the curve counts upwards and the canvas
// downwards.
Polygon heartShape(float cx, float cy, float size) {
    Polygon heart;
    for (int i = 0; i < 64; ++i) {
        const float t = 2 * static_cast<float>(std::numbers::pi) * static_cast<float>(i) / 64;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart.points.push_back({cx + x * size / 34, cy - y * size / 34});
    }
    return heart;
}

void paintParticleDot(Job& job) {
    // Particles are white unless one of these words is present; then they take the hue of the file
    // name.
    const bool coloured = job.detailHas("crumb") || job.detailHas("fruit");
    const Colour colour = coloured ? hsv(job.hue, 0.7f, 0.95f) : Colour{255, 255, 255, 255};
    const float s = job.side();
    const Point centre{job.w / 2, job.h / 2};
    if (job.detailHas("star")) {
        job.canvas.fill(starShape(centre, s / 2 - 1, s * 0.2f, 5), colour);
    } else if (job.detailHas("heart")) {
        job.canvas.fill(heartShape(centre.x, centre.y, s - 2), colour);
    } else if (job.detailHas("cloud")) {
        job.canvas.fill(
            unite(unite(Circle{s * 0.3f, s * 0.6f, s * 0.2f}, Circle{s * 0.7f, s * 0.6f, s * 0.2f}),
                  Circle{s * 0.5f, s * 0.45f, s * 0.26f}),
            withAlpha(colour, 230));
    } else if (job.detailHas("bubble")) {
        const Circle bubble{centre.x, centre.y, s / 2 - 2};
        job.canvas.fill(bubble, withAlpha(colour, 70));
        job.canvas.fill(outline(bubble, 1.2f), colour);
    } else if (job.detailHas("sparkle")) {
        job.canvas.fill(starShape(centre, s / 2 - 1, s * 0.1f, 4), colour);
    } else if (job.detailHas("confetti")) {
        job.canvas.fill(RoundedBox{centre.x, centre.y, s * 0.35f, s * 0.22f, 2}, colour);
    } else {  // a soft round dot
        job.canvas.fillShaded(Circle{centre.x, centre.y, s / 2 - 1}, [&](float x, float y) {
            // d is 0 in the middle and 1 at half the side. Opacity stays full up to d 0.2 and then
            // falls evenly: d 0.6 gives about 153 of 255. It has not reached 0 at the rim, where
            // the circle itself ends the dot.
            const float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) / (s / 2);
            return withAlpha(colour,
                             static_cast<std::uint8_t>(255 * std::clamp(1.2f - d, 0.0f, 1.0f)));
        });
    }
}

void paintArrow(Job& job) {
    const float w = job.w, h = job.h;
    // The outline from the top left of the shaft, clockwise, with the tip at the bottom. The head
    // starts at half height, and the outer points keep 2 pixels of room for the 1.5 pixel outline.
    const Polygon arrow{{{w * 0.35f, 2},
                         {w * 0.65f, 2},
                         {w * 0.65f, h * 0.5f},
                         {w - 2, h * 0.5f},
                         {w / 2, h - 2},
                         {2, h * 0.5f},
                         {w * 0.35f, h * 0.5f}}};
    job.canvas.fillShaded(arrow,
                          verticalShade(hsv(job.hue, 0.5f, 1.0f), hsv(job.hue, 0.75f, 0.85f), h));
    job.canvas.fill(outline(arrow, 1.5f), kInk);
}

void paintStar(Job& job) {
    const Polygon star =
        starShape({job.w / 2, job.h * 0.53f}, job.side() / 2 - 3, job.side() * 0.21f, 5);
    // An empty star is flat, half-transparent grey; both kinds share the shape and outline, so
    // they line up when swapped.
    if (job.detailHas("empty")) {
        job.canvas.fill(star, Colour{120, 120, 140, 140});
    } else {
        job.canvas.fillShaded(
            star, verticalShade(Colour{255, 240, 120, 255}, Colour{245, 170, 20, 255}, job.h));
    }
    job.canvas.fill(outline(star, 1.5f), kInk);
}

// One frame of a moving effect: a stream grows longer, a burst grows wider, frame by frame.
void paintEffect(Job& job) {
    // Frame 1 of 4 gives 0.25 and frame 4 gives 1, so even the first frame shows something.
    // Without a usable frame the effect is painted at full size.
    float progress = 1.0f;
    if (job.frame && job.frame->count > 0) {
        progress = static_cast<float>(job.frame->number) / static_cast<float>(job.frame->count);
    }
    const bool tinted = job.detailHas("tinted");
    const bool milk = job.detailHas("milk");
    const Colour colour = tinted ? Colour{235, 235, 235, 230}
                          : milk ? Colour{250, 250, 245, 230}
                                 : hsv(job.hue, 0.65f, 0.98f, 220);
    // The canvas proportions choose the form, not the hint: a height above 1.6 times the width
    // means a stream, anything else a burst.
    if (job.h > job.w * 1.6f) {  // a stream pouring down
        const float radius = job.w * 0.22f;
        // Starts at a tenth of the full length, even at no progress. On 50 by 120 the radius is 11
        // and the full length 98; frame 1 of 4 gives about 32.
        const float length = (job.h - 2 * radius) * (0.1f + 0.9f * progress);
        const Capsule stream{{job.w / 2, radius + 1}, {job.w / 2, radius + 1 + length}, radius};
        fillWithEdge(job.canvas, stream, colour, withAlpha(kInk, 160), 1.5f);
    } else {
        const Circle burst{job.w / 2, job.h / 2, (job.side() / 2 - 2) * (0.3f + 0.7f * progress)};
        job.canvas.fill(burst, withAlpha(colour, 150));
        job.canvas.fill(outline(burst, std::max(1.5f, job.side() / 40)), colour);
    }
    if (job.frame) {
        job.writeBig(job.band(0.25f, 0.7f));
    }
    job.writeName(job.band(0.75f, 0.97f, 0.04f), static_cast<int>(job.h * 0.12f));
}

void paintShadow(Job& job) {
    job.canvas.fill(Ellipse{job.w / 2, job.h / 2, job.w / 2 - 2, job.h / 2 - 2},
                    Colour{20, 20, 40, 90});
}

using Painter = void (*)(Job&);

// Ties a style name to its painter. The names are string literals, so the views stay valid for the
// whole run.
struct StyleRow {
    std::string_view style;
    Painter paint;
};

// One row per placeholder style: the first part of a manifest hint picks the row.
constexpr StyleRow kStyles[] = {
    {"background", paintBackground},
    {"scenery", paintScenery},
    {"overlay", paintOverlay},
    {"screen frame", paintScreenFrame},
    {"dimmer", paintDimmer},
    {"panel", paintPanel},
    {"button", paintButton},
    {"thumbnail", paintThumbnail},
    {"icon", paintIcon},
    {"title", paintTitle},
    {"character", paintCharacter},
    {"character part", paintCharacterPart},
    {"prop", paintProp},
    {"ball", paintBall},
    {"bomb", paintBomb},
    {"marker", paintMarker},
    {"meter", paintMeter},
    {"bar", paintBar},
    {"label plate", paintLabelPlate},
    {"dial", paintDial},
    {"particle dot", paintParticleDot},
    {"arrow", paintArrow},
    {"star", paintStar},
    {"effect", paintEffect},
    {"shadow", paintShadow},
};

// Compares whole names, so "character" does not catch "character part" and the order of rows does
// not matter. An unknown style gives nullptr, which the caller must test.
Painter painterFor(std::string_view style) {
    for (const StyleRow& row : kStyles) {
        if (row.style == style) {
            return row.paint;
        }
    }
    return nullptr;
}

}  // namespace

// Lists the names in table order. A new row in kStyles appears here and in painterFor without
// further changes.
std::vector<std::string_view> imageStyles() {
    std::vector<std::string_view> styles;
    for (const StyleRow& row : kStyles) {
        styles.push_back(row.style);
    }
    return styles;
}

bool paintImage(const ManifestEntry& entry, TextWriter& text, Canvas& canvas) {
    // The lookup comes first so that an unknown style returns false with the canvas untouched.
    const Painter paint = painterFor(hintStyle(entry));
    if (!paint) {
        return false;
    }
    // Cuts at the last dot: "icon.big.png" becomes "icon.big". Without a dot rfind gives npos, and
    // substr then keeps the whole name.
    Job job{canvas, text, entry, entry.name.substr(0, entry.name.rfind('.')), 0, std::nullopt,
            {},     0,    0};
    // A whole degree from 0 to 359. The hash takes the full name, extension included, so renaming
    // a file can change its colour.
    job.hue = static_cast<float>(stableHash(entry.name) % 360);
    job.frame = frameOf(entry.hint);
    // The frame number comes first, then the last number in the hint's detail, then the last one
    // in the file name. Detail text with 12 for "badge_3.png" gives "12"; without it the label is
    // "3". It may stay empty.
    job.bigLabel = job.frame ? std::to_string(job.frame->number) : lastNumber(hintDetail(entry));
    if (job.bigLabel.empty()) {
        job.bigLabel = lastNumber(job.shortName);
    }
    job.w = static_cast<float>(canvas.width());
    job.h = static_cast<float>(canvas.height());
    paint(job);
    return true;
}

}  // namespace tumblekin::placeholder
