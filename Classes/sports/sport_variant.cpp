/*
 * Holds the fixed data in which the sports differ, as constexpr tables with one row per sport, and
 * joins each sport's six rows into one SportVariant. Rows point to smaller arrays through spans
 * and variants refer to rows by reference; all of them have static storage, so the result of
 * sportVariant() stays valid while the program runs. A row's position must equal its SportKind
 * value, because lookup is by plain index. A new sport needs a row in each table and an entry in
 * kVariants.
 */
#include "Classes/sports/sport_variant.h"

#include <cstddef>

#include "Classes/widgets/table_order.h"

namespace tumblekin {

namespace {

using enum SportKind;
using enum ProjectileZ;
using enum ThrowExtra;
// Count stands last in SportKind, so its value is the number of sports before it, here 4.
constexpr std::size_t kCount = static_cast<std::size_t>(Count);
constexpr engine::Vec2 kCentre{512, 384};

// clang-format off
constexpr NameRow kNames[] = {
    // sport     class                   analytics screen
    {BasketBall, "BasketBall_PlayArea",  "Tumblekin_BasketBall_PlayArea"},
    {FootBall,   "FootBall_PlayArea",    "Tumblekin_FootBall_PlayArea"},
    {Rugby,      "Rugby_PlayArea",       "Tumblekin_Rugby_PlayArea"},
    {Tennis,     "Tennis_PlayArea",      "Tumblekin_Tennis_PlayArea"},
};

// The rugby cat's face ducks behind its paws, which are added after it.
constexpr Decoration kRugbyDecorations[] = {
    {"Rugby_Bulding.png", {475, 580}},
    {"Cat_Face.png",      {264, 590}, 40},
    {"Cat_Hand.png",      {264, 574}},
};
// The net is split so that a ball can fall through it: a scoring ball drops from z 30 to 20, in
// front of the back part at 2 and behind the top part at 25.
constexpr Placed kBasketBallGoal[] = {{"BasketBall_Net_Back.png", {520, 628}, 2},
                                      {"BasketBall_Net_Top.png",  {520, 628}, 25}};
constexpr Placed kFootBallGoal[] = {{"FootBall_Net1.png", {520, 475}, 2}};
// Shares z 2 with the rugby background, so a ball moved to z 1 disappears behind both.
constexpr Placed kRugbyGoal[] = {{"Rugby_Net.png", {519, 576}, 2}};
constexpr Placed kTennisGoal[] = {{"Tennis_Net_IPad.png", kCentre, 0}};

// Basketball uses one leaf picture for both sides and mirrors the right one, while football and
// rugby have a picture for each side. Tennis has no leaves, and with its parts at z 0 the order of
// adding decides what covers what.
constexpr SceneryRow kScenery[] = {
    // sport     sky                                              decorations        leaves left / right                             mirrored  bg under  background                z  goal             clock z: hook, disc, plate, label, bar
    {BasketBall, {"BasketBall_Sky_IPad.png", kCentre},           {},                "BasketBall_Leaves.png", "BasketBall_Leaves.png", true,     true,     "BasketBall_Bg_IPad.png", 2, kBasketBallGoal, {10, 10, 0, 10, 10}},
    {FootBall,   {"FootBall_Sky_IPad.png",   kCentre},           {},                "FootBall_Leaves1.png",  "FootBall_Leaves2.png",  false,    false,    "FootBall_Bg_IPad.png",   2, kFootBallGoal,   {0, 10, 10, 10, 10}},
    {Rugby,      {"Rugby_Sky_IPad.png",      {512, 660}},        kRugbyDecorations, "Rugby_Leaves1.png",     "Rugby_Leaves2.png",     false,    false,    "Rugby_Bg_IPad.png",      2, kRugbyGoal,      {0, 10, 10, 10, 10}},
    {Tennis,     {"Tennis_Sky_IPad.png",     {512, 606}},        {},                nullptr,                 nullptr,                 false,    false,    "Tennis_Bg_IPad.png",     0, kTennisGoal,     {0, 0, 0, 0, 0}},
};

// Landing ranges differ by side: in basketball side 1 lands from 0 up to 900 and side 2 from 124
// up to 1024; in the other sports it is 0 to 675 and 100 to 768. The empty tennis frame lists
// become null pointers, which Thrower::throwAnimation() tests for. Tennis projectiles are not
// hidden when a flight ends, so they must be reusable while visible; otherwise none would count as
// free again.
constexpr ThrowerRow kThrowers[] = {
    // sport     right thrower                                 left thrower (mirrored)
    //           right throw animation
    //           left throw animation
    //           ball / bomb
    //           homes side 1 / 2          projectile z      hidden  reused seen  launch  jump delay  landing x from / spread          hides  extra at each throw
    {BasketBall, {"BasketBall_Char1_1.png", {870, 515}, 10}, {"BasketBall_Char2_1.png", {170, 515}, 10},
                 {"BasketBall_Char1_1.png", "BasketBall_Char1_2.png", "BasketBall_Char1_2.png", "BasketBall_Char1_2.png", "BasketBall_Char1_1.png"},
                 {"BasketBall_Char2_1.png", "BasketBall_Char2_2.png", "BasketBall_Char2_2.png", "BasketBall_Char2_2.png", "BasketBall_Char2_1.png"},
                 "BasketBall_Ball_Game.png", "BasketBall_Bomb.png",
                 {{{870, 505}, {165, 505}}}, ThirtyEveryThrow, true,   false,       0.5f,   0.1f,       {0, 124}, {900, 900},          true,  Animation},
    {FootBall,   {"FootBall_Char1_1.png", {870, 515}, 10},   {"FootBall_Char2_2.png", {170, 505}, 10},
                 {"FootBall_Char1_2.png", "FootBall_Char1_1.png", "FootBall_Char1_3.png", "FootBall_Char1_4.png", "FootBall_Char1_2.png"},
                 {"FootBall_Char2_2.png", "FootBall_Char2_1.png", "FootBall_Char2_3.png", "FootBall_Char2_4.png", "FootBall_Char2_2.png"},
                 "FootBall_Ball_Game.png", "FootBall_Bomb.png",
                 {{{870, 505}, {165, 505}}}, ThirtyEveryThrow, true,   false,       0.5f,   0.1f,       {0, 100}, {675, 668},          true,  Animation},
    {Rugby,      {"Rugby_Char1_1.png", {870, 515}, 10},      {"Rugby_Char2_1.png", {170, 515}, 10},
                 {"Rugby_Char1_1.png", "Rugby_Char1_2.png", "Rugby_Char1_2.png", "Rugby_Char1_2.png", "Rugby_Char1_1.png"},
                 {"Rugby_Char2_1.png", "Rugby_Char2_2.png", "Rugby_Char2_2.png", "Rugby_Char2_2.png", "Rugby_Char2_1.png"},
                 "Rugby_Ball_Game.png", "Rugby_Bomb.png",
                 {{{870, 505}, {165, 505}}}, ThirtyEveryThrow, true,   false,       0.5f,   0.1f,       {0, 100}, {675, 668},          true,  Animation},
    {Tennis,     {"Tennis_Machine.png", {870, 515}, 0},      {"Tennis_Machine.png", {170, 515}, 0},
                 {},
                 {},
                 "Tennis_Ball_Game.png", "Tennis_Bomb.png",
                 {{{849, 533}, {196, 535}}}, IndexMod8,        false,  true,        0.0f,   0.3f,       {0, 100}, {675, 668},          false, MachinePump},
};

// The ball rises to 710 in front of the whole net, changes z at the top and then falls to 400. Two
// smaller bounces, to 550 and 450, follow before it is hidden. Moving the z step before the first
// move would send the ball up behind the net's top part.
constexpr GoalStep kBasketBallPath[] = {
    {GoalStep::Move, {510, 710}, 0, 1.0f},
    {GoalStep::ZOrder},
    {GoalStep::Move, {510, 400}, 0, 0.5f},
    {GoalStep::Move, {510, 550}, 0, 0.25f},
    {GoalStep::Move, {510, 400}, 0, 0.25f},
    {GoalStep::Move, {510, 450}, 0, 0.25f},
    {GoalStep::Move, {510, 400}, 0, 0.25f},
    {GoalStep::Hide},
    {GoalStep::Home, {}, 0, 0.01f},
};
// Both moves pick an x from 330 up to 330 + 360 = 690, so the ball may drift sideways as it drops.
constexpr GoalStep kFootBallPath[] = {
    {GoalStep::Move, {330, 530}, 360, 1.0f},
    {GoalStep::ZOrder},
    {GoalStep::Move, {330, 500}, 360, 0.5f},  // a second, independent draw
    {GoalStep::Hide},
    {GoalStep::Home, {}, 0, 0.01f},
};
// The ball climbs to 630 in front of the net, and after the z step it falls out of sight behind
// net and background.
constexpr GoalStep kRugbyPath[] = {
    {GoalStep::Move, {515, 630}, 0, 1.0f},
    {GoalStep::ZOrder},
    {GoalStep::Move, {515, 400}, 0, 0.5f},
    {GoalStep::Hide},
    {GoalStep::Home, {}, 0, 0.01f},
};
// A single move with no z step: the ball is hidden as soon as it reaches y 600, at an x from 200
// up to 650.
constexpr GoalStep kTennisPath[] = {
    {GoalStep::Move, {200, 600}, 450, 1.0f},
    {GoalStep::Hide},
    {GoalStep::Home, {}, 0, 0.01f},
};

// Each frame list starts and ends with the picture its hand sprite is created with, so the sprite
// is back on that picture when the animation is over.
constexpr const char* kBasketBallHands[] = {"BasketBall_Hand1.png", "BasketBall_Hand2.png", "BasketBall_Hand1.png"};
constexpr const char* kFootBallLegs[] = {"FootBall_Leg1.png", "FootBall_Leg2.png", "FootBall_Leg3.png", "FootBall_Leg1.png"};
constexpr const char* kRugbyHands[] = {"Rugby_Hand1.png", "Rugby_Hand2.png", "Rugby_Hand1.png"};
// With the closing 0.1 s shrink, the whole effect takes 0.1 + 0.2 + 0.1 + 0.1 = 0.5 s. The frame
// animations run beside it and are shorter: 0.15 s for the hands and 0.4 s for the legs.
constexpr HandMotion kHold{0.1f, 0.2f, 0.1f};

// Goal z has to fit the z values in kScenery: basketball's 20 lies between the net parts, rugby's
// 1 is below the net. Tennis has no frames and no hold, and its effect lasts 0.3 s on side 1 but
// 0.5 s on side 2.
constexpr CatchRow kCatching[] = {
    // sport     catch sound            goal path        goal z  goal scale / side  jump  z at catch        catch effect               anchor        frames            per frame  stops  motion side 1 / side 2                      blast z
    {BasketBall, "Basketball_Ring.m4a", kBasketBallPath, 20,     {0.7f, 0.7f},      350,  {kKeepZ, kKeepZ}, "BasketBall_Hand1.png",    {0.4f, 0.65f}, kBasketBallHands, 0.05f,     true,  {kHold, kHold},                              {0, 10}},
    {FootBall,   "Football_Kick.m4a",   kFootBallPath,   kKeepZ, {0.3f, 0.5f},      415,  {kKeepZ, kKeepZ}, "FootBall_Leg1.png",       {0.4f, 0.4f},  kFootBallLegs,    0.1f,      true,  {kHold, kHold},                              {10, 10}},
    {Rugby,      "Rugby_Throw.m4a",     kRugbyPath,      1,      {0.7f, 0.7f},      350,  {kKeepZ, 20},     "Rugby_Hand1.png",         {0.4f, 0.65f}, kRugbyHands,      0.05f,     true,  {kHold, kHold},                              {10, 10}},
    {Tennis,     "Teniss_Hit.m4a",      kTennisPath,     kKeepZ, {0.3f, 0.3f},      450,  {kKeepZ, kKeepZ}, "Tennis_Racket_Game.png",  {0.4f, 0.65f}, {},               0.0f,      false, {{{0.1f, 0, 0.1f}, {0.2f, 0, 0.2f}}},        {0, 0}},
};

// The ball starts from side 1's home in kThrowers, so a change to that home has to be made here
// too. Basketball, football and rugby also repeat the goal z and the side 1 goal scale of
// kCatching.
constexpr TutorialRow kTutorial[] = {
    // sport     arrow        ball from    ball to      z when tapped  goal scale  ends at       machine pumps
    {BasketBall, {630, 550},  {870, 505},  {630, 430},  20,            0.7f,       {870, 505},   false},
    {FootBall,   {630, 550},  {870, 505},  {630, 430},  kKeepZ,        0.3f,       kParked,      false},
    {Rugby,      {630, 550},  {870, 505},  {630, 430},  1,             0.7f,       kParked,      false},
    {Tennis,     {384, 550},  {849, 533},  {384, 450},  kKeepZ,        0.0f,       kParked,      true},
};

// Basketball alone turns on the translated success texts; the other sports show the English one in
// every language.
constexpr EndRow kEnd[] = {
    // sport     time-up voice                       success text in the device language
    {BasketBall, "Lets_See_Who_Is_The_Best.m4a",     true},
    {FootBall,   "Lets_See_Who_Is_The_Best.m4a",     false},
    {Rugby,      "Lets_See_Who_Is_The_Best.m4a",     false},
    {Tennis,     nullptr,                            false},
};
// clang-format on

// Every table has one row per sport, in the order of its kind.
static_assert(rowsInKindOrder(kNames, kCount) && rowsInKindOrder(kScenery, kCount) &&
              rowsInKindOrder(kThrowers, kCount) && rowsInKindOrder(kCatching, kCount) &&
              rowsInKindOrder(kTutorial, kCount) && rowsInKindOrder(kEnd, kCount));

// The check above covers the tables but not this list: all six indices in an entry must be the
// same, and the entries must follow SportKind.
constexpr SportVariant kVariants[] = {
    {kNames[0], kScenery[0], kThrowers[0], kCatching[0], kTutorial[0], kEnd[0]},
    {kNames[1], kScenery[1], kThrowers[1], kCatching[1], kTutorial[1], kEnd[1]},
    {kNames[2], kScenery[2], kThrowers[2], kCatching[2], kTutorial[2], kEnd[2]},
    {kNames[3], kScenery[3], kThrowers[3], kCatching[3], kTutorial[3], kEnd[3]},
};

}  // namespace

// The kind must be a real sport. Count is not one: its value 4 is one past the last entry, and the
// index is not checked.
const SportVariant& sportVariant(SportKind kind) {
    return kVariants[static_cast<std::size_t>(kind)];
}

}  // namespace tumblekin
