/*
 * Holds the tuning data for the eight workouts and joins it into one WorkoutVariant per kind. The
 * data is split into small tables by topic, each with one row per kind, and assemble() picks row i
 * from all of them. That works only while the tables share one order, which a static_assert
 * enforces during compilation. The joined array is also built at compile time, and
 * workoutVariant() hands out references into it. WorkoutScene reads its step, height, pose and
 * timing rules from there.
 */
#include "Classes/workouts/workout_variant.h"

#include <array>
#include <cstddef>
#include <utility>

#include "Classes/widgets/table_order.h"

namespace tumblekin {

namespace {

using enum WorkoutKind;
// Count serves as the number of kinds, so it has to stay the last enumerator of WorkoutKind.
constexpr std::size_t kCount = static_cast<std::size_t>(Count);

// Marker heights of a meter whose steps are `step` points apart from `base`: k = 1 .. n.
constexpr StepTable steps(float base, float step, int n) {
    // Index 0 and entries past n stay zero; callers must not read them as heights. steps(353, 19,
    // 9) runs from 372 at index 1 to 524 at index 9.
    StepTable t{};
    for (int k = 1; k <= n; ++k)
        t[static_cast<std::size_t>(k)] = base + step * static_cast<float>(k);
    return t;
}
// The same with its last step stretched to `top`.
constexpr StepTable stepsToTop(float base, float step, int n, float top) {
    // Even steps can miss the top: 353 + 21 * 8 is 521, so the last entry is replaced by 524 to
    // agree with WorkoutScene::kTopY.
    StepTable t = steps(base, step, n);
    t[static_cast<std::size_t>(n)] = top;
    return t;
}
// The same with its first step put at `first`.
constexpr StepTable stepsFromFirst(float base, float step, int n, float first) {
    // For NeckView, 328 + 28 would put the first entry at 356; it is replaced by 353, the base
    // height.
    StepTable t = steps(base, step, n);
    t[1] = first;
    return t;
}
// Red-zone heights R(-k) = base - step k for k = 1 .. n - 1, stored at index k.
constexpr StepTable redSteps(float base, float step, int n) {
    // Stops at n - 1 because the last drop goes to WorkoutScene::kRedBottomY instead.
    // redSteps(353, 19, 9) gives 334 at index 1 down to 201 at index 8. Indices are positive here,
    // and redTarget turns its negative k into one.
    return steps(base, -step, n - 1);
}

// The kind in this and the other row types lets rowsInKindOrder check the row's place in its
// table.
struct MeterRow {
    WorkoutKind kind;
    ActivityKind chrome;
    // Identifies the workout in the global selection_view; the result panel searches for it, so
    // each row needs its own value.
    int selectionView;
    int steps;  // N: the top step and the red zone's depth
};
// clang-format off
constexpr MeterRow kMeter[] = {
    // scene       chrome                      selection_view  N
    {AbsView,      ActivityKind::AbsView,      8,              9},
    {CardioView,   ActivityKind::CardioView,   3,              9},
    {ChestView,    ActivityKind::ChestView,    4,              8},
    {NeckView,     ActivityKind::NeckView,     7,              6},
    {LowerArmView, ActivityKind::LowerArmView, 6,              8},
    {UpperArmView, ActivityKind::UpperArmView, 5,              8},
    {LowerLegView, ActivityKind::LowerLegView, 2,              8},
    {UpperLegView, ActivityKind::UpperLegView, 1,              9},
};

struct PictureRow {
    WorkoutKind kind;
    const char* up;
    // Null when there are no sinking pictures; the marker still sinks, but the character neither
    // steps back nor plays a collapse.
    const char* down;
    // Multiplied by the step count this gives the pictures needed: AbsView has 2 * 9 = 18,
    // ChestView 1 * 8 = 8.
    int perStep;
};
constexpr PictureRow kPictures[] = {
    // scene       up pictures (tap)                down pictures (sinking, collapse)  per step
    {AbsView,      "Playarea_abs_up_%d.png",        "Playarea_abs_down_%d.png",        2},
    {CardioView,   "Playarea_cardio_%d.png",        nullptr,                           1},
    {ChestView,    "Playarea_chest_up_%d.png",      "Playarea_chest_down_%d.png",      1},
    {NeckView,     "Playarea_neck_up_%d.png",       "Playarea_neck_down_%d.png",       1},
    {LowerArmView, "Playarea_lower_arm_up_%d.png",  "Playarea_lower_arm_down_%d.png",  1},
    {UpperArmView, "Playarea_upper_arm_up_%d.png",  "Playarea_upper_arm_down_%d.png",  1},
    {LowerLegView, "Playarea_lower_leg_up_%d.png",  "Playarea_lower_leg_down_%d.png",  1},
    {UpperLegView, "Playarea_upper_leg_up_%d.png",  "Playarea_upper_leg_down_%d.png",  1},
};

struct PopupRow {
    WorkoutKind kind;
    engine::Vec2 at;
};
constexpr PopupRow kPopup[] = {
    {AbsView,      {554, 524}},
    {CardioView,   {653, 535}},
    {ChestView,    {515, 433}},
    {NeckView,     {728, 560}},
    {LowerArmView, {678, 577}},
    {UpperArmView, {529, 543}},
    {LowerLegView, {466, 550}},
    {UpperLegView, {464, 540}},
};

struct HeightRow {
    WorkoutKind kind;
    StepTable up;    // U(k), k = 1 .. N
    StepTable down;  // D(k), k = N .. 1
    StepTable red;   // R(k), k = -1 .. -(N - 1)
    // Compared with the press flag before it is lowered, so it must lie between -1 and -(N - 1)
    // for the refusal to be heard.
    int refusalAt;
};
// The step counts repeated here must equal N in kMeter, since the scene indexes these tables by
// its press flag. Up and down heights may differ: in ChestView U(5) is 458 but D(5) is 461.
constexpr HeightRow kHeights[] = {
    // scene       U(k)                             D(k)                                  R(k)                  refusal at f =
    {AbsView,      steps(353, 19, 9),               steps(353, 19, 9),                    redSteps(353, 19, 9), -7},
    {CardioView,   steps(353, 19, 9),               steps(353, 19, 9),                    redSteps(353, 19, 9), -6},
    {ChestView,    stepsToTop(353, 21, 8, 524),     steps(356, 21, 8),                    redSteps(353, 21, 8), -6},
    {NeckView,     stepsToTop(353, 28, 6, 524),     stepsFromFirst(328, 28, 6, 353),      redSteps(353, 28, 6), -5},
    {LowerArmView, stepsToTop(353, 21, 8, 524),     steps(356, 21, 8),                    redSteps(353, 21, 8), -6},
    {UpperArmView, stepsToTop(353, 21, 8, 524),     steps(356, 21, 8),                    redSteps(353, 21, 8), -6},
    {LowerLegView, stepsToTop(353, 21, 8, 524),     steps(356, 21, 8),                    redSteps(353, 21, 8), -6},
    {UpperLegView, steps(353, 19, 9),               steps(353, 19, 9),                    redSteps(353, 19, 9), -6},
};

struct TimingRow {
    WorkoutKind kind;
    float sinkInterval;   // sinking tick interval (touch up)
    // May be longer than the tick interval, as in CardioView with 0.2 against 0.1; each new move
    // then replaces the unfinished one.
    float sinkMove;       // marker move per sinking tick
    float downFrameTime;  // down-picture time per frame
};
constexpr TimingRow kTiming[] = {
    {AbsView,      0.2f, 0.2f, 0.02f},
    {CardioView,   0.1f, 0.2f, 0.0f},
    {ChestView,    0.1f, 0.1f, 0.01f},
    {NeckView,     0.1f, 0.2f, 0.02f},
    {LowerArmView, 0.1f, 0.1f, 0.01f},
    {UpperArmView, 0.1f, 0.1f, 0.01f},
    {LowerLegView, 0.2f, 0.2f, 0.01f},
    {UpperLegView, 0.1f, 0.1f, 0.01f},
};

// A short name to keep the pose table narrow. CardioView uses it throughout, as it has no down
// pictures and so no collapse that needs the pose.
constexpr int U = kPoseUnchanged;
struct PoseRow {
    WorkoutKind kind;
    // The down picture from which a collapse would start after a tap at step f. In AbsView a tap
    // at f = 0 gives pose 3, and a collapse then plays 3 and 2.
    PoseTable afterTap;   // P(f) for f = 0 .. N - 1
    PoseTable afterSink;  // Q(f) for f = 1 .. N (index 0 unused)
};
// Rows are as long as their step count requires: P needs N entries and Q needs N + 1, counting the
// unused index 0. A workout given more steps needs longer rows here too.
constexpr PoseRow kPoses[] = {
    // scene       P(f), f = 0, 1, 2 ...               Q(f), f = -, 1, 2 ...
    {AbsView,      {3, 5, 7, 9, 11, 13, 15, 17, 18},   {0, 1, 2, 4, 6, 8, 10, 12, 14, 16}},
    {CardioView,   {2, 3, 4, 5, 6, 7, 8, 9, 9},        {U, U, U, U, U, U, U, U, U, U}},
    {ChestView,    {2, 3, 4, 5, 6, 7, 8, 8},           {0, 1, 1, 2, 3, 4, 5, 6, 7}},
    {NeckView,     {2, 2, 3, 4, 5, 6},                 {0, 1, 1, 3, 4, 4, 5}},
    {LowerArmView, {2, 3, 4, 5, 6, 7, 8, 8},           {0, 1, 1, 2, 3, 4, 5, 6, 7}},
    {UpperArmView, {2, 3, 4, 5, 6, 7, 8, 8},           {0, 1, 1, 2, 3, 4, 5, 6, 7}},
    {LowerLegView, {2, 3, 4, 5, 6, 7, 8, 8},           {0, 1, 1, 2, 3, 4, 5, 6, 7}},
    {UpperLegView, {2, 3, 4, 5, 6, 7, 8, 9, 9},        {0, 1, 1, 2, 3, 4, 5, 6, 7, 8}},
};

struct QuirkRow {
    WorkoutKind kind;
    bool pedals;             // "cycle.m4a" loops while tapping
    bool logsLevelComplete;  // "Level Complete : health_value : %f" on a win
};
constexpr QuirkRow kQuirks[] = {
    {AbsView,      false, true},
    {CardioView,   true,  true},
    {ChestView,    false, true},
    {NeckView,     false, false},
    {LowerArmView, false, true},
    {UpperArmView, false, true},
    {LowerLegView, false, true},
    {UpperLegView, false, true},
};
// clang-format on

// Every table has one row per workout, in the order of its kind.
static_assert(rowsInKindOrder(kMeter, kCount) && rowsInKindOrder(kPictures, kCount) &&
              rowsInKindOrder(kPopup, kCount) && rowsInKindOrder(kHeights, kCount) &&
              rowsInKindOrder(kTiming, kCount) && rowsInKindOrder(kPoses, kCount) &&
              rowsInKindOrder(kQuirks, kCount));

// Joins the rows purely by index, so a misplaced row would mix two workouts' data; the assertion
// above rules that out.
constexpr WorkoutVariant assemble(std::size_t i) {
    const MeterRow& m = kMeter[i];
    const PictureRow& p = kPictures[i];
    const HeightRow& h = kHeights[i];
    const TimingRow& t = kTiming[i];
    return WorkoutVariant{
        .kind = m.kind,
        .chrome = m.chrome,
        .selectionView = m.selectionView,
        .steps = m.steps,
        .upPicture = p.up,
        .downPicture = p.down,
        .picturesPerStep = p.perStep,
        .up = h.up,
        .down = h.down,
        .red = h.red,
        .refusalStep = h.refusalAt,
        .sinkInterval = t.sinkInterval,
        .sinkMove = t.sinkMove,
        .downFrameTime = t.downFrameTime,
        .poseAfterTap = kPoses[i].afterTap,
        .poseAfterSink = kPoses[i].afterSink,
        .popup = kPopup[i].at,
        .pedals = kQuirks[i].pedals,
        .logsLevelComplete = kQuirks[i].logsLevelComplete,
    };
}

// Expands to assemble(0), assemble(1) and so on, which makes each variant's array index equal to
// its kind.
template <std::size_t... I>
constexpr std::array<WorkoutVariant, kCount> assembleAll(std::index_sequence<I...>) {
    return {assemble(I)...};
}

// Has static storage, so a WorkoutScene can hold a reference to its row for its whole life.
constexpr std::array<WorkoutVariant, kCount> kVariants =
    assembleAll(std::make_index_sequence<kCount>{});

}  // namespace

// The checked at() throws std::out_of_range for a value outside the table, Count included, instead
// of reading past the end.
const WorkoutVariant& workoutVariant(WorkoutKind kind) {
    return kVariants.at(static_cast<std::size_t>(kind));
}

}  // namespace tumblekin
