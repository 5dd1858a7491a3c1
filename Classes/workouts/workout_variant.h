#pragma once
// What one body-part workout changes in the shared workout game: its meter, pictures, pace,
// pose numbers, pop-up place and chrome. One row per workout in workout_variant.cpp.

#include <array>

#include "Classes/widgets/activity_chrome.h"
#include "engine/math.h"

namespace tumblekin {

enum class WorkoutKind {
    AbsView,
    CardioView,
    ChestView,
    NeckView,
    LowerArmView,
    UpperArmView,
    LowerLegView,
    UpperLegView,
    Count
};

// The deepest meter has nine steps above the base and nine below it.
inline constexpr int kMaxSteps = 9;
// Per-step values indexed by step k = 1 .. N (index 0 unused).
using StepTable = std::array<float, kMaxSteps + 1>;
// Pose numbers indexed by the press flag on entry, 0 .. N.
using PoseTable = std::array<int, kMaxSteps + 1>;
inline constexpr int kPoseUnchanged = -1;

struct WorkoutVariant {
    WorkoutKind kind;
    ActivityKind chrome;
    int selectionView;  // stored in selection_view when the workout starts
    int steps;          // N: the top step and the depth of the red zone

    const char* upPicture;    // "...%d.png", numbered from 1
    const char* downPicture;  // null: the character does not move while sinking
    int picturesPerStep;      // 2 for the abs strip, 1 elsewhere

    StepTable up;     // U(k): where a tap sends the marker from step k - 1
    StepTable down;   // D(k): where a sinking tick sends the marker from step k
    StepTable red;    // R(k) for k = -1 .. -(N - 1), stored at index |k|
    int refusalStep;  // the red-zone step that first plays a refusal

    float sinkInterval;   // seconds between sinking ticks
    float sinkMove;       // marker move per sinking tick
    float downFrameTime;  // seconds per down picture while sinking

    PoseTable poseAfterTap;   // P(f)
    PoseTable poseAfterSink;  // Q(f), kPoseUnchanged keeps the pose number

    engine::Vec2 popup;
    bool pedals;             // the looping "cycle.m4a" while tapping
    bool logsLevelComplete;  // writes "Level Complete : health_value : %f" on a win
};

const WorkoutVariant& workoutVariant(WorkoutKind kind);

}  // namespace tumblekin
