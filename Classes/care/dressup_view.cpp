/*
 * Builds the dress-up scene from three tables with one row per garment, and lets those rows decide
 * what a tap does. A category button swaps the strip on show; the item handlers all lead to wear,
 * which changes the garment's single sprite and records the tag worn. That state sits in arrays
 * indexed by Garment, so table order and enum order must agree. Beside the taps run timers: one
 * changes the face, another waits for the first choice and then starts the compliments.
 */
#include "Classes/care/dressup_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "Classes/care/care_character.h"
#include "Classes/care/particle_burst.h"
#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/widgets/bounce.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/image_button.h"
#include "Classes/widgets/pictures.h"
#include "Classes/widgets/scene_holding.h"
#include "Classes/widgets/table_order.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"
#include "engine/nodes/particle_system.h"
#include "engine/services/log.h"

namespace tumblekin {

using namespace engine;

namespace {

using enum Garment;

constexpr const char* kButtonSound = "Play area Button.m4a";

// The goggles wait here until the first pair is put on; anything taken off goes here.
constexpr Vec2 kGogglesParking{10000, 100000};
// Taking off moves the sprite far outside the window instead of hiding it, so setting its position
// is enough to bring it back.
constexpr Vec2 kTakenOff{10000, 10000};

// The category buttons on the pink panel.
struct CategoryButton {
    // Main_Menu_Action finds the row by this tag, but the button gets its tag from a counter that
    // starts at 101, so the rows must stay in rising order without gaps.
    int tag;
    const char* image;
    Vec2 at;  // x minus I5_Width
    Garment shows;
};
// clang-format off
constexpr std::array<CategoryButton, DressupView::kGarments> kCategoryButtons = {{
    // tag  image                      position    shows the strip of
    {101, "dressup_gogles_btn.png",  {82, 509},  Goggles},
    {102, "dressup_hair_btn.png",    {81, 410},  Hair},
    {103, "dressup_pent_btn.png",    {81, 298},  Pants},
    {104, "dressup_tshirt_btn.png",  {83, 186},  Shirt},
}};
// clang-format on

// The four item strips on the green panel, all standing on (940 + I5_Width, 62).
struct StripRow {
    Garment garment;
    int items;
    float gap;  // times H / 768, cut to a whole number of window points
    void (DressupView::*handler)(MenuItem*);
    bool shown;  // the others start hidden with their touch off
    // Has to be one more than tagBase in kWear: the third goggles button gets tag 203, and 203 -
    // 200 gives picture 3.
    int firstTag;
    const char* thumbnail;
};
constexpr Vec2 kStripOrigin{940, 62};
// clang-format off
constexpr std::array<StripRow, DressupView::kGarments> kStrips = {{
    // category  items gap  handler                      shown  first tag  thumbnail
    {Goggles,    15,   120, &DressupView::Gogles_Action, true,  201, "dressup_gogles_thumb_%d.png"},
    {Hair,       15,   130, &DressupView::Hair_Action,   false, 301, "dressup_hair_thumb_%d.png"},
    {Pants,      15,   130, &DressupView::Pent_Action,   false, 401, "dressup_pent_thumb_%d.png"},
    {Shirt,      17,   130, &DressupView::Shirt_Action,  false, 501, "dressup_shirt_thumb_%d.png"},
}};
// clang-format on

// What tapping an item does, category by category.
struct WearRow {
    Garment garment;
    const char* logName;  // the log line "<name> : <tag>"
    // Where this is false, a second tap goes through the whole change again, with click and burst.
    bool takesOff;        // a second tap on the item worn takes it off
    // The voice of the first choice; null: a random compliment, played before the button sound.
    const char* firstVoice;
    const char* wornImage;  // numbered by tag - tagBase
    int tagBase;
    Vec2 at;
    const char* particles;
};
// clang-format off
constexpr std::array<WearRow, DressupView::kGarments> kWear = {{
    // category  log line       take-off first-choice voice                    worn image               tag - position     particles
    {Goggles,    "Gogles_Temp", true,    "What Spects you wanna choose.m4a",  "dressup_gogles_%d.png", 200, {512, 594}, "DressUp_Shoes_Change.plist"},
    {Hair,       "Hair_Temp",   true,    "Great hair style.m4a",              "dressup_hair_%d.png",   300, {513, 624}, "DressUp_Cap_Change.plist"},
    {Pants,      "Pent_Temp",   false,   "Shorts.m4a",                        "dressup_pent_%d.png",   400, {512, 207}, "DressUp_Shirts_Change.plist"},
    {Shirt,      "Shirt_Temp",  true,    nullptr,                             "dressup_shirt_%d.png",  500, {512, 414}, "DressUp_Shirts_Change.plist"},
}};
// clang-format on

static_assert(rowsInOrder(kCategoryButtons, &CategoryButton::shows, DressupView::kGarments) &&
                  rowsInOrder(kStrips, &StripRow::garment, DressupView::kGarments) &&
                  rowsInOrder(kWear, &WearRow::garment, DressupView::kGarments),
              "one row per garment, in the order of Garment");

// The faces RandomFaceExpression picks from; all but the normal one last 0.5 s.
constexpr std::array<const char*, 4> kFaces = {
    "dressup_face_happy.png",
    "dressup_face_normal.png",
    "dressup_face_sad.png",
    "dressup_face_woried.png",
};
// An index into kFaces, to be changed along with the order of that array.
constexpr std::size_t kNormalFace = 1;
constexpr float kFaceInterval = 5.0f;
// Must stay well below kFaceInterval: a face picked at 5 s is normal again at 5.5 s, long before
// the next pick at 10 s.
constexpr float kFaceHold = 0.5f;

constexpr std::array<const char*, 8> kCompliments = {
    "Looking Great_camera.m4a",
    "Wow look at yourself__camera.m4a",
    "You look amazing__camera.m4a",
    "Superb.m4a",
    "Great 2.m4a",
    "Sweet.m4a",
    "Excelent.m4a",
    "Awesome.m4a",
};
constexpr float kFirstChoiceWatch = 1.0f;
constexpr float kComplimentInterval = 7.0f;

const char* stripName(Garment g) {
    switch (g) {
        case Goggles:
            return "goggles";
        case Hair:
            return "hair";
        case Pants:
            return "pants";
        case Shirt:
        case Count:
            break;
    }
    // Shirt and Count both leave the switch and end here, so Count gets a name too.
    return "shirt";
}

}  // namespace

DressupView::DressupView() : ActivityLayer(ActivityKind::DressupView) {}

std::unique_ptr<Scene> DressupView::scene() {
    return sceneHolding<DressupView>();
}

std::unique_ptr<DressupView> DressupView::create() {
    return createNode<DressupView>();
}

bool DressupView::init() {
    if (!Layer::init())
        return false;
    chrome().begin();
    demoClass::ShowFullScreenAd();
    // The builders below draw their tags from these counters, so the counters are set first.
    menuTagCounter_ = kFirstMenuTag;
    for (const StripRow& row : kStrips)
        itemTagCounter_[index(row.garment)] = row.firstTag;
    // Has to run before CharacterCreate, which fills the character_ layer made here.
    BackgroundCreate();
    CharacterCreate();
    MainMenuCreate();
    GoglesCreate();
    HairCreate();
    PentCreate();
    ShirtCreate();
    chrome().SettingButtonCreate();
    schedule(&DressupView::RandomFaceExpression, kFaceInterval);
    schedule(&DressupView::Random_Method_Call, kFirstChoiceWatch);
    chrome().MenuButtonCreate();
    return true;
}

// ---- building ----

void DressupView::BackgroundCreate() {
    const Vec2 f = designFactors();
    const Size win = director().winSize();
    addPicture(*this, "main_bg.png", {512, 384});
    ParticleSystem* bubbles = addChild(ParticleSystem::create("Dressup_bg_Partical.plist"));
    bubbles->setPosition(win.width / 2, win.height / 2);
    bubbles->setScale(f.x, f.y);
    // The layer takes its place between bubbles and panels now, so the panels cover the character
    // even though its sprites are added later.
    character_ = addChild(Layer::create());
    Sprite* green =
        addPicture(*this, "dressup_green_panel.png", {944 + static_cast<float>(I5_Width), 365});
    green->setScale(f.x, 1.2f * f.y);
    // I5_Width is taken off here and added for the green panel, so a margin above 0 moves the two
    // panels apart, towards the window's sides.
    addPicture(*this, "dressup_pink_panel.png", {81 - static_cast<float>(I5_Width), 350});
}

void DressupView::CharacterCreate() {
    addPicture(*character_, "dressup_body_shadow.png", {516, 294});
    addPicture(*character_, "dressup_face_shadow.png", {515, 591});
    addPicture(*character_, "dressup_body.png", {512, 296});
    // The scene opens with the happy face, which stays until the first random pick after 5 s.
    face_ = addPicture(*character_, kFaces[0], {512, 589});
    eyes_ = addPicture(*character_, "dressup_eye_anim_1.png", {512, 589});
    for (Garment g : {Hair, Pants, Shirt}) {
        const WearRow& row = kWear[index(g)];
        // Item 1 is on from the start but wornTag_ stays 0. A first tap on hair 1 therefore puts
        // it on again instead of taking it off, and playerState reports 0 until then.
        worn_[index(g)] = addPicture(*character_, numbered(row.wornImage, 1), row.at);
    }
    // wear needs a sprite for each garment, so the goggles get theirs now and wait out of sight.
    Sprite* goggles = character_->addChild(Sprite::create(numbered(kWear[0].wornImage, 1)));
    goggles->setPosition(kGogglesParking);
    worn_[index(Goggles)] = goggles;
    eyes_->runAction(blinkForever("dressup_eye_anim_%d.png"));
}

void DressupView::MainMenuCreate() {
    const Vec2 f = designFactors();
    for (const CategoryButton& button : kCategoryButtons) {
        addMenuButton(*this,
                      {button.image,
                       {button.at.x - static_cast<float>(I5_Width), button.at.y},
                       menuTagCounter_++,
                       0,
                       f.x,
                       f.y},
                      [this](MenuItem* item) { Main_Menu_Action(item); });
    }
}

void DressupView::GoglesCreate() {
    StripCreate(Goggles);
}

void DressupView::HairCreate() {
    StripCreate(Hair);
}

void DressupView::PentCreate() {
    StripCreate(Pants);
}

void DressupView::ShirtCreate() {
    StripCreate(Shirt);
}

void DressupView::StripCreate(Garment garment) {
    const StripRow& row = kStrips[index(garment)];
    const Vec2 f = designFactors();
    Menu::Items buttons;
    for (int n = 1; n <= row.items; ++n) {
        const std::string thumbnail = numbered(row.thumbnail, n);
        auto button = MenuItemImage::create(
            thumbnail, thumbnail,
            [this, handler = row.handler](MenuItem* item) { (this->*handler)(item); });
        button->setScale(f.x, f.y);
        button->setTag(itemTagCounter_[index(garment)]++);
        // The plain pointer has to be noted before the next line moves the button away and leaves
        // `button` empty.
        items_[index(garment)].push_back(button.get());
        buttons.push_back(std::move(button));
    }
    // The cast drops the fraction: a gap of 130 at a factor of 0.85 is 110.5 and becomes 110.
    const int gap = static_cast<int>(row.gap * f.y);
    const Vec2 origin{kStripOrigin.x + static_cast<float>(I5_Width), kStripOrigin.y};
    PymScroll* strip = addChild(
        PymScroll::create(std::move(buttons), gap, origin, SlideDirection::Vertical), kStripZ);
    // All the strips stand on the same spot, so a hidden one needs its touch off as well, or it
    // could take taps meant for the strip on show.
    if (!row.shown) {
        strip->applyHidden(true);
        strip->touchOff(true);
    }
    strips_[index(garment)] = strip;
}

// ---- the category buttons ----

void DressupView::Main_Menu_Action(MenuItem* item) {
    log("Menu_Temp : %d", item->tag());
    // The strips are put away before the tag is looked up, so a tag outside the table would leave
    // none on show.
    for (PymScroll* strip : strips_) {
        strip->applyHidden(true);
        strip->touchOff(true);
    }
    const auto* button =
        std::find_if(kCategoryButtons.begin(), kCategoryButtons.end(),
                     [&](const CategoryButton& b) { return b.tag == item->tag(); });
    if (button == kCategoryButtons.end())
        return;
    sound().playEffect(kButtonSound);
    // Ends a bounce still running from an earlier tap, so that two never work on the same scale.
    item->stopAllActions();
    item->runAction(bounceTo(0.2f, 1.2f));  // the tapped button swells and settles
    showOnly(button->shows);
}

// Turns on one strip and hides none; the caller has to put the others away first, as
// Main_Menu_Action does.
void DressupView::showOnly(Garment garment) {
    PymScroll* strip = strips_[index(garment)];
    strip->applyHidden(false);
    strip->touchOff(false);
    shown_ = garment;
}

// ---- the items ----

void DressupView::Gogles_Action(MenuItem* item) {
    wear(Goggles, *item);
}

void DressupView::Hair_Action(MenuItem* item) {
    wear(Hair, *item);
}

void DressupView::Pent_Action(MenuItem* item) {
    wear(Pants, *item);
}

void DressupView::Shirt_Action(MenuItem* item) {
    wear(Shirt, *item);
}

void DressupView::wear(Garment garment, MenuItem& item) {
    const WearRow& row = kWear[index(garment)];
    const int tag = item.tag();
    int& worn = wornTag_[index(garment)];
    Sprite& sprite = *worn_[index(garment)];
    log("%s : %d", row.logName, tag);
    // A wornTag_ of 0 matches no item, since item tags start at 201. Taking off returns early,
    // without click, voice or burst, and the 0 it leaves lets the next tap put the same item on
    // again.
    if (row.takesOff && tag == worn) {
        sprite.setPosition(kTakenOff);
        worn = 0;
        return;
    }
    // The shirt's compliment comes before the click; the other voices after it. Both play
    // together.
    if (row.firstVoice == nullptr)
        speakFirstChoice(garment);
    sound().playEffect(kButtonSound);
    if (row.firstVoice != nullptr)
        speakFirstChoice(garment);

    // The sprite may be parked or taken off, so its place is set on each change, not just its
    // picture.
    sprite.setPosition(row.at);
    // Tag 305 less the base 300 loads dressup_hair_5.png.
    sprite.setTexture(numbered(row.wornImage, tag - row.tagBase));
    // The burst belongs to the view, not to character_, and its z-order of 500 lifts it over the
    // strips at 15.
    addBurst(*this, row.particles, row.at, kBurstZ);
    worn = tag;
}

// Speaks once per category in a visit: the flag goes from 0 to 1 and is not cleared when the item
// comes off. Random_Method_Call watches the same flags to start the compliments.
void DressupView::speakFirstChoice(Garment garment) {
    int& first = firstChoice_[index(garment)];
    if (first != 0)
        return;
    const char* voice = kWear[index(garment)].firstVoice;
    if (voice != nullptr) {
        sound().playEffect(voice);
    } else {
        Random_Sound();
    }
    first = 1;
}

// ---- the face and the voices ----

void DressupView::RandomFaceExpression() {
    // The remainder is 0 to 3, and the face already on show may come up again.
    const std::size_t n = random32() % kFaces.size();
    face_->setTexture(kFaces[n]);
    if (n != kNormalFace)
        scheduleOnce(&DressupView::FaceNormalExpression, kFaceHold);
}

void DressupView::FaceNormalExpression() {
    face_->setTexture(kFaces[kNormalFace]);
}

void DressupView::Random_Method_Call() {
    if (std::none_of(firstChoice_.begin(), firstChoice_.end(), [](int f) { return f == 1; }))
        return;
    // A choice made at 3.4 s is noticed at about 4 s, so the first timed compliment comes at about
    // 11 s.
    schedule(&DressupView::Random_Sound, kComplimentInterval);
    // The watch has to end here; left running, it would schedule the compliments anew every
    // second.
    unschedule(&DressupView::Random_Method_Call);
}

// Serves the 7 s timer and also the first shirt chosen. Nothing remembers the last pick, so a
// compliment may come twice in a row.
void DressupView::Random_Sound() {
    sound().playEffect(kCompliments[random32() % kCompliments.size()]);
}

PlayerState DressupView::playerState() const {
    auto number = [this](Garment g) {
        // 0 is kept apart from the subtraction, or pants not yet chosen would be reported as -400;
        // tag 407 gives 7.
        const int tag = wornTag_[index(g)];
        return std::int64_t{tag == 0 ? 0 : tag - kWear[index(g)].tagBase};
    };
    return {{"strip", std::string(stripName(shown_))},
            {"goggles", number(Goggles)},
            {"hair", number(Hair)},
            {"pants", number(Pants)},
            {"shirt", number(Shirt)}};
}

}  // namespace tumblekin
