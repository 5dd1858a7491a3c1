// Paints the image rows of the manifest with the registry's drawings, at a scale (1 for the
// pack the game loads today), and writes them as optimised PNGs, on several threads.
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

// Paints and writes every image entry into folder with `threads` workers.
PictureRun makePictures(const ArtFolder& art, const std::vector<const ManifestEntry*>& images,
                        const std::filesystem::path& folder, double scale, int threads,
                        Progress& progress);

}  // namespace tumblekin::pack
