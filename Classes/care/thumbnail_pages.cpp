/*
 * Shows twelve picture buttons as two pages by moving their menus between panel slots and a
 * far-off point; none is ever destroyed or rebuilt. create must run first, and it keeps only the
 * shelf's address, so the shelf has to outlive this object. One flag records the page showing, and
 * both ways of changing page end in NextPrevAction, which flips it.
 */
#include "Classes/care/thumbnail_pages.h"

#include "Classes/care/care_stage.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

namespace {

constexpr Vec2 kAside{100000, 100000};     // where the thumbnails wait when they are made
constexpr Vec2 kOtherPage{10000, 100000};  // where the page not shown waits
constexpr const char* kPageDown = "Food_Panel_Down.png";
constexpr const char* kPageUp = "Food_Panel_Up.png";

}  // namespace

void ThumbnailPages::create(Layer& panel, const ThumbnailShelf& shelf, MenuItem::Handler choose) {
    shelf_ = &shelf;
    const Vec2 f = designFactors();
    int tag = kFirstThumbnailTag;
    for (int n = 1; n <= kThumbnails; ++n) {
        const ImageButtonSpec spec{numbered(shelf.image, n), kAside, tag++, 0, f.x, f.y};
        thumbnails_[n - 1] = shelf.inMenuPanels ? addPanelButton(panel, spec, choose)
                                                : addMenuButton(panel, spec, choose);
    }
    // Only thumbnails 1 to 6 move into the panel; 7 to 12 stay at kAside until the first page
    // turn.
    for (int n = 1; n <= kThumbnailsPerPage; ++n)
        thumbnails_[n - 1].menu->setPosition(slot(n));
    pageFlag_ = 0;
    pageButton_ = addPanelButton(panel, {kPageDown, {lessInset(203), 326}, kNoTag, 0, f.x, f.y},
                                 [this](MenuItem*) { NextPrevAction(); });
    pageButton_.item->setRotation(-90);
}

Vec2 ThumbnailPages::slot(int n) const {
    const Vec2 at = shelf_->slots.at(n - 1);
    return {lessInset(at.x), at.y};
}

void ThumbnailPages::NextPrevAction() {
    sound().playEffect("Play area Button.m4a");
    for (const ImageButton& thumbnail : thumbnails_)
        thumbnail.menu->setPosition(kOtherPage);
    const bool toFirst = pageFlag_ != 0;
    // With the flag at 0, first is 7 and the loop places 7 to 12; with it at 1, 1 to 6.
    const int first = toFirst ? 1 : kThumbnailsPerPage + 1;
    for (int n = first; n < first + kThumbnailsPerPage; ++n)
        thumbnails_[n - 1].menu->setPosition(slot(n));
    setButtonImage(*pageButton_.item, toFirst ? kPageDown : kPageUp);
    pageFlag_ = toFirst ? 0 : 1;
}

void ThumbnailPages::showPageOf(int n) {
    // The page button shows the other page, so pretend the wrong one is showing.
    pageFlag_ = n <= kThumbnailsPerPage ? 1 : 0;
    // For n = 9 the flag was just set to 0, so this turn shows 7 to 12, even if they were showing
    // already.
    NextPrevAction();
}

void ThumbnailPages::setEnabled(bool enabled) {
    setButtonsEnabled(thumbnails_, enabled);
}

}  // namespace tumblekin
