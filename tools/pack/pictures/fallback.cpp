// Temporary plain drawings for the rows whose painters have not landed: an emoji, the rig, or a
// kit shape chosen by the hint's style and words. Never a box and never a file name.
#include <array>
#include <string>
#include <string_view>

#include "families.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "rig/character.h"
#include "stable_hash.h"

namespace tumblekin::pack {
namespace {

// One row of the lookup. The word has to be in lower case itself, since the text it is sought in
// has been lowered.
struct Word {
    std::string_view word;  // in the lower-cased name or hint
    std::string_view emoji;
};

// The first row found wins, so a longer word must stand above any shorter one inside it:
// "basketball" above "ball", "clock" above "lock", "lastfruit" above "fruit". Keep the size equal
// to the number of rows: a spare row would hold an empty word, which is found in every text.
constexpr std::array<Word, 60> kWords{{
    {"broccol", "broccoli"},
    {"carrot", "carrot"},
    {"chicken", "poultry-leg"},
    {"lemon", "lemon"},
    {"mushroom", "mushroom"},
    {"tomato", "tomato"},
    {"burger", "hamburger"},
    {"donut", "doughnut"},
    {"pizza", "pizza"},
    {"apple", "red-apple"},
    {"cherry", "cherries"},
    {"kiwi", "kiwi-fruit"},
    {"grape", "grapes"},
    {"orange", "tangerine"},
    {"guagua", "pear"},
    {"banana", "banana"},
    {"lastfruit", "strawberry"},
    {"jamun", "blueberries"},
    {"mango", "mango"},
    {"peach", "peach"},
    {"chickoo", "coconut"},
    {"basketball", "basketball"},
    {"football", "soccer-ball"},
    {"rugby", "rugby-football"},
    {"tennis", "tennis"},
    {"bomb", "bomb"},
    {"blast", "collision"},
    {"star", "star"},
    {"heart", "red-heart"},
    {"cloud", "cloud"},
    {"goggles", "goggles"},
    {"shirt", "t-shirt"},
    {"pants", "jeans"},
    {"capsule", "pill"},
    {"injection", "syringe"},
    {"syringe", "syringe"},
    {"protein", "canned-food"},
    {"spoon", "spoon"},
    {"milk", "glass-of-milk"},
    {"juice", "tropical-drink"},
    {"glass", "cup-with-straw"},
    {"leaves", "leaf-fluttering-in-wind"},
    {"building", "house-with-garden"},
    {"cat", "cat-face"},
    {"clock", "stopwatch"},
    {"ball", "volleyball"},
    {"sparkle", "sparkles"},
    {"confetti", "confetti-ball"},
    {"crumb", "cookie"},
    {"bubble", "bubbles"},
    {"racket", "tennis"},
    {"machine", "tennis"},
    {"goal", "goal-net"},
    {"dish", "pizza"},
    {"fruit", "tangerine"},
    {"plate", "fork-and-knife-with-plate"},
    {"blender", "tropical-drink"},
    {"bottle", "baby-bottle"},
    {"straw", "cup-with-straw"},
    {"lock", "locked"},
}};

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Goes by the order of the table, not of the text: "milk_bottle" gives "glass-of-milk", because
// the "milk" row comes before "bottle". The view returned points at a literal, so it outlives the
// local string.
std::string_view emojiFor(const PictureRequest& request) {
    // The space keeps a word from being found across the join of name and hint.
    const std::string words = lowered(request.entry.name + " " + request.entry.hint);
    for (const Word& w : kWords) {
        if (words.find(w.word) != std::string::npos) {
            return w.emoji;
        }
    }
    return "sparkles";
}

Colour colourOf(const PictureRequest& request) {
    const Colour colours[] = {palette::coral, palette::blue,  palette::purple, palette::teal,
                              palette::pink,  palette::green, palette::yellow, palette::orange};
    // The colour depends on the name alone, so frames sharing an entry share a colour. The 8 must
    // stay the length of the array above.
    return colours[placeholder::stableHash(request.entry.name) % 8];
}

// Tries the styles from top to bottom; one that no branch takes, or an overlay narrower than 600,
// ends as a single large emoji.
void plain(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const std::string_view style = hintStyle(request.entry);
    const Rect box = request.box();
    const double side = std::min(box.width, box.height);
    const Colour colour = colourOf(request);
    if (style == "background" || style == "scenery" || style == "screen frame") {
        meadow(cr, studio, box, style != "scenery");
    } else if (style == "overlay" && box.width >= 600) {
        cairo_new_path(cr);
        // Upright strokes 24 apart hang below a band: in a box 640 high they run from 320 to about
        // 390, and the band covers 313.6 to 325.6, over their tops.
        for (double x = 0; x < box.width; x += 24) {
            cairo_move_to(cr, x, box.height * 0.5);
            cairo_line_to(cr, x, box.height * 0.61);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The stroke has cleared the path, so only the band is filled, still in the translucent
        // white set above.
        cairo_rectangle(cr, 0, box.height * 0.49, box.width, 12);
        cairo_fill(cr);
    } else if (style == "dimmer") {
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.15, 0.55);
        // Paints everything inside the current clip, without looking at the box.
        cairo_paint(cr);
    } else if (style == "character") {
        rig::Character character;
        character.outfit.shirt = colour;
        character.outfit.shorts = darker(colour, 0.35);
        // Both arms swing together with the frames: 30 at progress 0, 80 at 0.5.
        character.pose.leftShoulder = character.pose.rightShoulder = 30 + 100 * request.progress();
        rig::drawFrontIn(cr, studio, character, box);
    } else if (style == "panel") {
        panel(cr, box, {colour});
    } else if (style == "button") {
        const Rect face = candyButton(cr, box, colour);
        // Sized from the button's face, not the box: a face of 100 by 60 gets an emoji of 42.
        emoji(cr, studio.emoji, emojiFor(request), {face.centreX(), face.centreY()},
              std::min(face.width, face.height) * 0.7);
    } else if (style == "bar" || style == "meter") {
        gaugeFill(cr, box, colour);
    } else if (style == "shadow") {
        cairo_new_path(cr);
        ellipse(cr, {box.centreX(), box.centreY()}, box.width / 2 - 2, box.height / 2 - 2);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.15, 0.25);
        cairo_fill(cr);
    } else if (style == "label plate" || style == "dial" || style == "marker") {
        roundPlate(cr, {box.centreX(), box.centreY()}, side / 2 - 4, colour);
    } else if (style == "thumbnail") {
        sticker(cr, studio.emoji, emojiFor(request), {box.centreX(), box.centreY()}, side * 0.72);
    } else if (!emoji(cr, studio.emoji, emojiFor(request), {box.centreX(), box.centreY()},
                      side * 0.9, false)) {
        // The call in the condition above has already tried to draw; this runs only if it returned
        // false.
        emoji(cr, studio.emoji, "sparkles", {box.centreX(), box.centreY()}, side * 0.9, false);
    }
}

constexpr std::array<PictureRule, 1> kRules{{{"*", plain}}};

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const PictureRule> fallbackPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
