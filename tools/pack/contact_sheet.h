// Contact sheets of a written pack, for people to look at: one sheet per manifest section (a
// scene, or a family of scenes) and one per painter's family, every picture side by side at
// its own size (big ones shrunk to fit a cell) on a checkerboard that shows transparency.
#pragma once

#include <filesystem>
#include <span>

#include "kit/studio.h"
#include "manifest.h"
#include "pictures/registry.h"

namespace tumblekin::pack {

// Writes scene-*.png and family-*.png into `sheets`; returns how many it wrote.
int writeContactSheets(const Manifest& manifest, const std::filesystem::path& pack,
                       const std::filesystem::path& sheets, Studio& studio,
                       std::span<const PictureFamily> families);

}  // namespace tumblekin::pack
