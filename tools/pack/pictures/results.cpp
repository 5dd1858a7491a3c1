// The end of a sports game: a dimmer over the field, the result board (the game writes its
// result in brown 79 points below the board's top, lays the three stars across its middle and
// puts the level and replay buttons near its bottom edge) and its empty and full stars. The
// workouts' result panels use the chooser's frame and panel and the chrome's buttons.
#include <array>

#include "families.h"
#include "kit/paint.h"
#include "kit/widgets.h"

namespace tumblekin::pack {
namespace {

void dimmer(cairo_t* cr, Studio&, const PictureRequest&) {
    setSource(cr, withAlpha(hex("#1e1030"), 0.55));
    cairo_paint(cr);
}

void resultBoard(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect paper = panel(cr, request.box(), {palette::purple, hex("#fff8ec"), 48, 18});
    // A light glow behind the stars.
    cairo_new_path(cr);
    ellipse(cr, {paper.centreX(), paper.y + 200}, paper.width * 0.42, 86);
    setSource(cr, withAlpha(hex("#ffe9a8"), 0.6));
    cairo_fill(cr);
}

void resultStar(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    starBadge(cr, {box.centreX(), box.centreY() + 2}, box.width / 2 - 8,
              request.entry.name.find("Fill") != std::string::npos);
}

constexpr std::array<PictureRule, 4> kRules{{
    {"Black_Bg.png", dimmer},
    {"PopUp_Board.png", resultBoard},
    {"PopUp_Star_Blank.png", resultStar},
    {"PopUp_Star_Fill.png", resultStar},
}};

}  // namespace

std::span<const PictureRule> resultPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
