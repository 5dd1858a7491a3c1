// Paints the image rows of the manifest with the registry's drawings, at each of the pack's
// scales (the same drawing in design points, at 1x in the pack's folder and at 2x in its folder
// "2x"), and writes them as optimised PNGs, on several threads.
#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "kit/cairo_handles.h"
#include "kit/studio.h"
#include "manifest.h"
#include "pictures/registry.h"
#include "progress.h"

namespace tumblekin::pack {

struct PaintedPicture {
    SurfaceHandle image;  // null when nothing could be drawn
    std::string problem;  // why, or "" when all is well
};

// Paints one row at the given scale (pixels = design points x scale).
PaintedPicture paintPicture(Studio& studio, const ManifestEntry& entry, double scale,
                            std::span<const PictureFamily> families);

struct PictureRun {
    std::vector<std::string> problems;  // "line N: name: what", in manifest order
    std::set<std::string> emojiUsed;
    int written = 0;
};

// Paints and writes every image entry at every scale into the pack's folder for that scale
// (engine::pictureFolder) with `threads` workers. An entry counts as written once it is written
// at every scale; a problem is reported once an entry, at the first scale it shows at.
PictureRun makePictures(const ArtFolder& art, const std::vector<const ManifestEntry*>& images,
                        const std::filesystem::path& pack, std::span<const int> scales, int threads,
                        Progress& progress);

}  // namespace tumblekin::pack
