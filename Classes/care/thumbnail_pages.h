#pragma once
// The twelve thumbnails of the feeding and juice panels, six to a page, and the page button
// under them (the down arrow on the first page, the up arrow on the second). Each thumbnail is
// alone in a menu of its own in the panel layer, tagged 1001 to 1012; the thumbnails of the
// page not shown wait far outside the window.

#include <array>
#include <span>

#include "Classes/widgets/image_button.h"
#include "engine/math.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu_item.h"

namespace tumblekin {

inline constexpr int kThumbnails = 12;
inline constexpr int kThumbnailsPerPage = 6;
inline constexpr int kFirstThumbnailTag = 1001;

struct ThumbnailShelf {
    const char* image;  // "..._%d.png", numbered 1 to 12
    // Where each thumbnail's menu stands while its page shows, design points before I5_Width is
    // taken off the x.
    std::array<engine::Vec2, kThumbnails> slots;
    // Menu panels (the scene also gets the touch) or the engine's own menus (they keep it).
    bool inMenuPanels;
};

class ThumbnailPages {
  public:
    // The twelve thumbnails and the page button, in `panel`; the first page shows.
    void create(engine::Layer& panel, const ThumbnailShelf& shelf,
                engine::MenuItem::Handler choose);

    // The page button: says its click and shows the other page.
    void NextPrevAction();
    // Shows the page of thumbnail n (1..12), clicking like the page button does.
    void showPageOf(int n);
    // Main_Menu_Enabled / Main_Menu_Disabled: the thumbnails' menus; the page button stays on.
    void setEnabled(bool enabled);

    std::span<const ImageButton> thumbnails() const { return thumbnails_; }
    const ImageButton& thumbnail(int n) const { return thumbnails_.at(n - 1); }
    const ImageButton& pageButton() const { return pageButton_; }
    // 0 while the first page shows, 1 while the second does.
    int pageFlag() const { return pageFlag_; }
    engine::Vec2 slot(int n) const;

  private:
    const ThumbnailShelf* shelf_ = nullptr;
    std::array<ImageButton, kThumbnails> thumbnails_;
    ImageButton pageButton_;
    int pageFlag_ = 0;
};

}  // namespace tumblekin
