#include "Classes/widgets/pym_scrollview.h"

#include <cmath>

#include "Classes/widgets/design_factors.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"
#include "engine/services/log.h"

namespace tumblekin {

using namespace engine;

namespace {

// Every move of the list carries this tag, so a new one replaces the one under way.
constexpr int kListMoveTag = 7150;

}  // namespace

// ---- PymScrollingMenu ----

std::unique_ptr<PymScrollingMenu> PymScrollingMenu::createWithArray(Items items) {
    auto menu = std::make_unique<PymScrollingMenu>();
    if (!menu->initWithArray(std::move(items)))
        return nullptr;
    return menu;
}

bool PymScrollingMenu::onTouchBegan(Touch& touch) {
    // Another finger coming down while one is tracked must not move the tracked tap's start.
    if (!Menu::onTouchBegan(touch))
        return false;
    startX_ = touch.location().x;
    return true;
}

void PymScrollingMenu::onTouchMoved(Touch& touch) {
    if (!isTracking()) {
        engine::log("[Menu ccTouchMoved] -- invalid state");
        return;
    }
    Menu::onTouchMoved(touch);
}

void PymScrollingMenu::onTouchEnded(Touch& touch) {
    if (!isTracking()) {
        engine::log("[Menu ccTouchEnded] -- invalid state");
        return;
    }
    const float endX = touch.location().x;
    MenuItem* item = selectedItem();
    setSelectedItem(nullptr);
    setTracking(false);
    if (item == nullptr)
        return;
    item->unselected();
    if (std::fabs(endX - startX_) < kTapSlack)
        item->activate();
}

void PymScrollingMenu::onTouchCancelled(Touch& touch) {
    if (!isTracking()) {
        engine::log("[Menu ccTouchCancelled] -- invalid state");
        return;
    }
    Menu::onTouchCancelled(touch);
}

void PymScrollingMenu::forgetTouch() {
    if (MenuItem* item = selectedItem())
        item->unselected();
    setSelectedItem(nullptr);
    setTracking(false);
}

// ---- PymScroll ----

std::unique_ptr<PymScroll> PymScroll::create(Menu::Items items, int spacing, Vec2 origin,
                                             SlideDirection direction) {
    auto strip = std::make_unique<PymScroll>();
    if (!strip->init(std::move(items), spacing, origin, direction))
        return nullptr;
    return strip;
}

bool PymScroll::init(Menu::Items items, int spacing, Vec2 origin, SlideDirection direction) {
    if (!Layer::init())
        return false;
    origin_ = origin;
    direction_ = direction;
    spacing_ = static_cast<float>(spacing);
    scrollingOff_ = false;

    const Vec2 factors = designFactors();
    locks_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        MenuItem& button = *items[i];
        // Each button overwrites the size: the last one stands for all.
        buttonWidth_ = button.contentSize().width * factors.x;
        buttonHeight_ = button.contentSize().height * factors.y;
        auto lock = MenuItemImage::create(kLockImage, kLockImage, nullptr);
        lock->setPosition(button.contentSize().width / 2, button.contentSize().height / 2);
        lock->setVisible(false);
        locks_.push_back(button.addChild(std::move(lock), kLockZ));
        engine::log("Item %d", static_cast<int>(i));
    }
    count_ = static_cast<int>(items.size());
    auto menu = PymScrollingMenu::createWithArray(std::move(items));

    const Size win = director().winSize();
    const float count = static_cast<float>(count_);
    if (horizontal()) {
        halfLength_ = (spacing_ * count + count * buttonWidth_) / 2;
        menu->alignItemsHorizontallyWithPadding(spacing_);
        menu->setPosition(halfLength_, origin_.y);
        menu_ = addChild(std::move(menu));
    } else if (vertical()) {
        halfLength_ = (spacing_ * count + count * buttonHeight_) / 2;
        menu->alignItemsVerticallyWithPadding(spacing_);
        menu->setPosition(origin_.x, win.height);
        menu_ = addChild(std::move(menu));
        menu_->runAction(
            Sequence::create(DelayTime::create(kSlideInDelay),
                             MoveTo::create(kSlideInTime, {origin_.x, win.height - halfLength_})));
    } else {
        // Not on stage, but alive: the lock overlays live on its buttons.
        unplacedMenu_ = std::move(menu);
    }
    setTouchEnabled(true);
    return true;
}

void PymScroll::registerWithTouchDispatcher() {
    current().touches().addTargeted(this, kPriority, /*swallows=*/false);
}

// ---- geometry ----

float PymScroll::windowLength() const {
    const Size win = director().winSize();
    return horizontal() ? win.width : win.height;
}

PymScroll::Band PymScroll::band(float widths) const {
    const float centre = across(origin_);
    const float half = (horizontal() ? buttonHeight_ : buttonWidth_) * widths / 2;
    return {centre - half, centre + half};
}

float PymScroll::startEnd() const {
    // A row starts at the window's left edge, a column at its top.
    return horizontal() ? halfLength_ : windowLength() - halfLength_;
}

float PymScroll::farEnd() const {
    const bool shorterThanWindow = 2 * halfLength_ < windowLength();
    if (shorterThanWindow)
        return startEnd();
    return horizontal() ? windowLength() - halfLength_ : halfLength_;
}

void PymScroll::moveAlong(float target, float seconds) {
    if (menu_ == nullptr)  // a strip of neither direction has no list to move
        return;
    const Vec2 to = horizontal() ? Vec2{target, origin_.y} : Vec2{origin_.x, target};
    menu_->stopActionByTag(kListMoveTag);
    menu_->runAction(MoveTo::create(seconds, to))->setTag(kListMoveTag);
}

void PymScroll::moveToNextPage() {
    moveAlong(farEnd(), kSpringTime);
}

void PymScroll::moveToPreviousPage() {
    moveAlong(startEnd(), kSpringTime);
}

void PymScroll::resetPosition() {
    moveAlong(startEnd(), 0.001f);
}

bool PymScroll::springBack() {
    if (menu_ == nullptr)
        return false;
    const float at = along(menu_->position());
    // A row's start is its greatest x (pulled right past it, it goes back to its start); a
    // column's start is its least y (pushed up past its far end, it goes to that end).
    const float high = horizontal() ? startEnd() : farEnd();
    const float low = horizontal() ? farEnd() : startEnd();
    if (at > high) {
        moveAlong(high, kSpringTime);
        return true;
    }
    if (at < low) {
        moveAlong(low, kSpringTime);
        return true;
    }
    return false;
}

void PymScroll::flick(Vec2 endPoint) {
    const Vec2 factors = designFactors();
    const float step = along(lastStep_);
    const float minStep = kFlickMinStep * (horizontal() ? factors.x : factors.y);
    if (!band(2).holds(across(endPoint)) || std::fabs(step) <= minStep)
        return;
    const Vec2 at = menu_->position();
    const Vec2 to = horizontal() ? Vec2{at.x - kFlickSteps * step, at.y}
                                 : Vec2{at.x, at.y - kFlickSteps * step};
    menu_->stopActionByTag(kListMoveTag);
    // A flick past an end does not rest there: the end check runs again when it has finished.
    menu_
        ->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(kFlickTime, to)),
                                     CallFunc::create([this] { springBack(); })))
        ->setTag(kListMoveTag);
}

// ---- touches ----

bool PymScroll::onTouchBegan(Touch& touch) {
    const Vec2 point = touch.location();
    // The followed finger coming down again lost its last touch on the way: this one replaces
    // it, wherever it is.
    if (followed_ == touch.id())
        followed_.reset();
    if (!followed_ && (horizontal() || vertical()) && band(1).holds(across(point))) {
        followed_ = touch.id();
        lastTouch_ = point;
    }
    return true;
}

void PymScroll::onTouchMoved(Touch& touch) {
    if (movesOff_ || scrollingOff_ || followed_ != touch.id() || menu_ == nullptr)
        return;
    const Vec2 point = touch.location();
    lastStep_ = lastTouch_ - point;
    // Outside the band the list and the last point stay, so the step grows until the finger
    // comes back.
    if (!band(1).holds(across(point)))
        return;
    Vec2 at = menu_->position();
    if (horizontal()) {
        at.x += point.x - lastTouch_.x;
    } else {
        at.y += point.y - lastTouch_.y;
    }
    menu_->setPosition(at);
    lastTouch_ = point;
}

void PymScroll::onTouchEnded(Touch& touch) {
    // While the followed finger drags, another finger's end leaves the list to it.
    if (followed_ && followed_ != touch.id())
        return;
    if (!scrollingOff_ && menu_ != nullptr && !springBack())
        flick(touch.location());
    lastStep_ = {};
    followed_.reset();
}

// A drag the host cancels ends without a flick; the list waits for the next touch end.
void PymScroll::onTouchCancelled(Touch& touch) {
    if (followed_ != touch.id())
        return;
    lastStep_ = {};
    followed_.reset();
}

// ---- locks, visibility, switches ----

void PymScroll::addLock(int from, int to) {
    if (to > count_ || from < 1) {
        engine::log("Invalid Number - Please enter valid range");
        return;
    }
    for (int i = from - 1; i < to; ++i)
        locks_[static_cast<std::size_t>(i)]->setVisible(true);
}

void PymScroll::removeLock(int index) {
    if (index >= 0 && index < count_)
        locks_[static_cast<std::size_t>(index)]->setVisible(false);
}

void PymScroll::removeLocks() {
    for (MenuItemImage* lock : locks_)
        lock->setVisible(false);
}

void PymScroll::applyHidden(bool hidden) {
    if (menu_ != nullptr)
        menu_->setVisible(!hidden);
}

void PymScroll::touchOff(bool off) {
    if (menu_ != nullptr) {
        // The touch a menu tracks never reaches it once its touch handling is off.
        if (off && menu_->isTracking())
            menu_->forgetTouch();
        menu_->setTouchEnabled(!off);
    }
    movesOff_ = off;
}

void PymScroll::offScrolling(bool off) {
    scrollingOff_ = off;
}

}  // namespace tumblekin
