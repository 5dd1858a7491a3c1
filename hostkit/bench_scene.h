#pragma once
// The sprite bench's workload, the same in every host: N rotating, scaling, translucent
// 64-point soft discs of one texture scattered over the 1024 x 768 canvas, through the engine's
// own nodes and actions.

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/nodes/scene.h"
#include "engine/render/image.h"

namespace tumblekin::hostkit {

// The picture every bench sprite shows, under this name in the bench's asset folder.
inline constexpr const char* kBenchSpriteFile = "bench_sprite.png";
// Frames drawn before the timing starts.
inline constexpr int kBenchWarmUpFrames = 30;

// How long sprite i takes to turn once: 1.5, 2, 2.5 or 3 s.
float benchTurnSeconds(int i);
// A soft disc, so rotation and translucency both show.
engine::Image benchSpriteImage();
// The bench scene with `count` sprites, placed by the engine's random numbers.
std::unique_ptr<engine::Scene> benchScene(engine::Engine& e, int count);

}  // namespace tumblekin::hostkit
