#pragma once
// The paged scroll strip: a row or a column of image buttons that the player drags with a
// finger. A short flick carries the list on with a little overshoot, and a list pulled past
// either end springs back. A tap presses a button, a sideways drag does not.
//
// PymScroll is the layer that owns the geometry and follows the finger; PymScrollingMenu holds
// the buttons and tells taps from drags. The strip registers at priority -150 and claims every
// touch without swallowing it, so it moves the list before the menu (-128, swallowing) looks
// for the button under the finger, and the button stays under the finger while it moves.

#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item.h"
#include "engine/touch_dispatcher.h"

namespace tumblekin {

enum class SlideDirection : int { Vertical = 0, Horizontal = 1 };

// The menu of a strip: an engine menu (priority -128, swallowing) that presses its button only
// when the touch ends less than 5 points to either side of where it began. Only the sideways
// travel counts, so in a column a drag along the column, which carries the button with the
// finger, still presses the button it started on.
class PymScrollingMenu : public engine::Menu {
  public:
    static constexpr float kTapSlack = 5;

    static std::unique_ptr<PymScrollingMenu> createWithArray(Items items);
    template <class... I>
    static std::unique_ptr<PymScrollingMenu> createWithItems(std::unique_ptr<I>... items) {
        Items list;
        (list.push_back(std::move(items)), ...);
        return createWithArray(std::move(list));
    }
    template <class... I>
    static std::unique_ptr<PymScrollingMenu> create(std::unique_ptr<I>... items) {
        return createWithItems(std::move(items)...);
    }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    // The touch it tracks will not come back to it (its touch handling was turned off): the
    // button is let go of unpressed and the menu waits for the next touch.
    void forgetTouch();

  private:
    float startX_ = 0;  // of the touch it tracks
};

class PymScroll : public engine::Layer, public engine::TouchTarget {
  public:
    static constexpr int kPriority = -150;
    static constexpr const char* kLockImage = "Icon-Small.png";
    static constexpr int kLockZ = 10;
    static constexpr float kSlideInDelay = 1.0f;  // a column slides down into view
    static constexpr float kSlideInTime = 1.0f;
    static constexpr float kSpringTime = 0.1f;  // back to an end
    static constexpr float kFlickTime = 0.2f;
    static constexpr float kFlickSteps = 3;     // a flick carries on three last steps
    static constexpr float kFlickMinStep = 10;  // design points, a step must be longer

    // Null only when the layer cannot be initialised.
    static std::unique_ptr<PymScroll> create(engine::Menu::Items items, int spacing,
                                             engine::Vec2 origin, SlideDirection direction);
    using engine::Layer::init;  // the layer's own, not hidden by the one below
    bool init(engine::Menu::Items items, int spacing, engine::Vec2 origin,
              SlideDirection direction);

    // The list to its far end or back to its start, in 0.1 s.
    void moveToNextPage();
    void moveToPreviousPage();
    // The list back to its start at once.
    void resetPosition();
    // Shows the lock overlay on buttons from..to, counted from 1, both included.
    void addLock(int from, int to);
    // Hides the lock overlay of one button, counted from 0.
    void removeLock(int index);
    void removeLocks();
    void applyHidden(bool hidden);
    // Turns the buttons' touch handling off and ignores finger moves (or turns both back on).
    void touchOff(bool off);
    // Ignores finger moves and the end-of-touch handling (or restores both).
    void offScrolling(bool off);
    int fetchCount() const { return count_; }

    // The menu holding the buttons (null for a strip of neither direction).
    PymScrollingMenu* menu() const { return menu_; }
    // Half the list's length along the strip: the count's gaps and buttons, halved.
    float halfLength() const { return halfLength_; }

    // The strip follows one finger: the touch that began in its band. Other fingers neither
    // move the list nor end its drag.
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

  protected:
    void registerWithTouchDispatcher() override;

  private:
    struct Band {
        float low, high;
        bool holds(float v) const { return v > low && v < high; }
    };

    bool horizontal() const { return direction_ == SlideDirection::Horizontal; }
    bool vertical() const { return direction_ == SlideDirection::Vertical; }
    // The coordinate along the strip and the one across it.
    float along(engine::Vec2 p) const { return horizontal() ? p.x : p.y; }
    float across(engine::Vec2 p) const { return horizontal() ? p.y : p.x; }
    // The stripe along the list that a touch must lie in: the button's size across, or twice
    // that (`widths` 2) for the flick at the end of a touch.
    Band band(float widths) const;
    float windowLength() const;
    // Where the menu stands with the first button at the start of the window, and with the
    // last at its end; a list shorter than the window has only its start.
    float startEnd() const;
    float farEnd() const;
    // Springs the list back to the end it was pulled past; false when it lies between them.
    bool springBack();
    void flick(engine::Vec2 endPoint);
    void moveAlong(float target, float seconds);

    std::vector<engine::MenuItemImage*> locks_;
    // A strip of neither direction keeps its buttons, and their locks, off the stage.
    std::unique_ptr<PymScrollingMenu> unplacedMenu_;
    // The touch that began in the band, while it is down.
    std::optional<int> followed_;
    engine::Vec2 lastTouch_;
    engine::Vec2 origin_;
    SlideDirection direction_ = SlideDirection::Vertical;
    PymScrollingMenu* menu_ = nullptr;
    float buttonWidth_ = 0, buttonHeight_ = 0;
    float spacing_ = 0;
    int count_ = 0;
    float halfLength_ = 0;
    bool movesOff_ = false, scrollingOff_ = false;
    engine::Vec2 lastStep_;  // the previous touch point minus the current one
};

}  // namespace tumblekin
