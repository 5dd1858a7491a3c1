// The buttons and gauges every activity shares: round glossy buttons with a white icon each
// (children cannot read), the page arrows of the care strips, and the two gauges. A gauge's
// background is anchored at 30 % of its width; its fill (160 x 24) sits at 1/1.77 (energy) or
// 1/1.7 (health) of the background's width and 1/1.8 of its height, so the track runs from
// x = 28 to the right edge and the icon sits in the free left end.
#include <array>

#include "families.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/widgets.h"

namespace tumblekin::pack {
namespace {

struct IconButtonRow {
    std::string_view pattern;
    Icon icon;
    Colour colour;
};

// clang-format off
const std::array<IconButtonRow, 11> kIconButtons{{
    {"menu_setting.png",         Icon::Settings, palette::purple},
    {"menu_sound_on.png",        Icon::SoundOn,  palette::blue},
    {"menu_sound_off.png",       Icon::SoundOff, hex("#8a8fa8")},
    {"menu_share.png",           Icon::Share,    palette::green},
    {"menu_menu.png",            Icon::Menu,     palette::coral},
    {"menu_home.png",            Icon::Home,     palette::orange},
    {"menu_replay.png",          Icon::Replay,   palette::green},
    {"food_select_back_btn.png", Icon::Back,     palette::yellow},
    {"PopUp_Back.png",           Icon::Back,     palette::yellow},
    {"PopUp_Level.png",          Icon::Level,    palette::purple},
    {"PopUp_Replay.png",         Icon::Replay,   palette::green},
}};
// clang-format on

void iconButton(cairo_t* cr, Studio&, const PictureRequest& request) {
    for (const IconButtonRow& row : kIconButtons) {
        if (row.pattern == request.entry.name) {
            roundIconButton(cr, request.box(), row.colour, row.icon);
            return;
        }
    }
}

void gaugeBackground(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const bool health = request.entry.name.starts_with("health");
    gaugeTrack(cr, {26, 1, request.width() - 27, request.height() - 6});
    sticker(cr, studio.emoji, health ? "red-heart" : "high-voltage", {20, request.height() / 2}, 30,
            {3, true, 0.25});
}

void gaugeBar(cairo_t* cr, Studio&, const PictureRequest& request) {
    const bool health = request.entry.name.starts_with("health");
    gaugeFill(cr, request.box(), health ? palette::red : palette::yellow);
}

// The lock over a locked strip item; the care scenes also use it, hidden, as a touch target.
void lockOverlay(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    sticker(cr, studio.emoji, "locked", {request.width() / 2, request.height() / 2},
            request.width() * 0.72, {2, false});
}

constexpr std::array<PictureRule, 16> kRules{{
    {"menu_setting.png", iconButton},
    {"menu_sound_on.png", iconButton},
    {"menu_sound_off.png", iconButton},
    {"menu_share.png", iconButton},
    {"menu_menu.png", iconButton},
    {"menu_home.png", iconButton},
    {"menu_replay.png", iconButton},
    {"food_select_back_btn.png", iconButton},
    {"PopUp_Back.png", iconButton},
    {"PopUp_Level.png", iconButton},
    {"PopUp_Replay.png", iconButton},
    {"energy_bg_bar.png", gaugeBackground},
    {"health_bg_bar.png", gaugeBackground},
    {"energy_progress_bar.png", gaugeBar},
    {"health_progress_bar.png", gaugeBar},
    {"Icon-Small.png", lockOverlay},
}};

}  // namespace

std::span<const PictureRule> chromePictures() {
    return kRules;
}

}  // namespace tumblekin::pack
