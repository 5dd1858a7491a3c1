/*
 * Draws image rows with the registry's drawings and writes each as a PNG, sharing the rows among
 * several workers. Each worker claims the next index from an atomic counter, paints that row and
 * writes the result, so a slow picture does not hold up the others. A failure becomes text in the
 * row's own slot and the run goes on. The results are gathered only after the workers have been
 * joined.
 */
#include "picture_maker.h"

#include <omp.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>

#include "png_writer.h"

namespace tumblekin::pack {
namespace {

// Reads each pixel as a 32-bit word with alpha in its top byte, so the surface must be in cairo's
// ARGB32 format. It stops at the first pixel with any alpha.
bool fullyTransparent(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const std::uint8_t* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes, so it is applied before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

PaintedPicture paintPicture(Studio& studio, const ManifestEntry& entry, double scale,
                            std::span<const PictureFamily> families) {
    PaintedPicture painted;
    const std::optional<PictureMatch> match = findPicture(entry.name, families);
    if (!match) {
        painted.problem = "no drawing in the registry matches this name";
        return painted;
    }
    // Rounded to the nearest pixel, halves upwards: 35 points at scale 1.5 give 52.5, so 53
    // pixels.
    const int width = static_cast<int>(std::lround(entry.width * scale));
    const int height = static_cast<int>(std::lround(entry.height * scale));
    ImageCanvas canvas(width, height);
    cairo_scale(canvas.cr(), scale, scale);
    PictureRequest request{entry, match->numbers};
    readFrame(entry.hint, request.frame, request.frames);
    match->rule->draw(canvas.cr(), studio, request);
    // A cairo context keeps its first error and ignores later drawing, so one check after the
    // whole drawing is enough.
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
        painted.problem =
            std::string("cairo failed: ") + cairo_status_to_string(cairo_status(canvas.cr()));
        return painted;
    }
    if (fullyTransparent(canvas.image())) {
        painted.problem = "the drawing (" + std::string(match->rule->pattern) + ") left it empty";
        return painted;
    }
    painted.image = std::move(canvas.surface);
    return painted;
}

PictureRun makePictures(const ArtFolder& art, const std::vector<const ManifestEntry*>& images,
                        const std::filesystem::path& folder, double scale, int threads,
                        Progress& progress) {
    // One slot per image, written only by the worker that claimed its index, so no lock is needed.
    std::vector<std::string> problems(images.size());
    std::vector<std::set<std::string>> emoji(static_cast<std::size_t>(threads));
    std::atomic<std::size_t> next{0};
    std::atomic<int> written{0};
    const auto work = [&](std::size_t worker) {
        // Each picture is quantised on the thread that drew it, alone: the quantiser's own
        // threads would make its result depend on their timing.
        omp_set_num_threads(1);
        Studio studio(art);
        for (std::size_t i = next++; i < images.size(); i = next++) {
            const ManifestEntry& entry = *images[i];
            const PaintedPicture painted = paintPicture(studio, entry, scale, pictureFamilies());
            if (painted.image) {
                const PngResult png = writeOptimisedPng(painted.image.get(), folder / entry.name);
                if (png.ok) {
                    ++written;
                } else {
                    problems[i] = "cannot write the PNG: " + png.error;
                }
            } else {
                problems[i] = painted.problem;
            }
            progress.pictureDone();
        }
        emoji[worker] = studio.emoji.used();
    };
    std::vector<std::jthread> workers;
    for (int t = 1; t < threads; ++t) {
        workers.emplace_back(work, static_cast<std::size_t>(t));
    }
    work(0);
    // Destroying the jthreads joins them; the results below must not be read before this.
    workers.clear();
    PictureRun run;
    run.written = written;
    // Going by index keeps the problems in the order of images, whichever worker finished first.
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (!problems[i].empty()) {
            run.problems.push_back("line " + std::to_string(images[i]->line) + ": " +
                                   images[i]->name + ": " + problems[i]);
        }
    }
    for (const auto& used : emoji) {
        run.emojiUsed.insert(used.begin(), used.end());
    }
    return run;
}

}  // namespace tumblekin::pack
