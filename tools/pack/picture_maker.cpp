#include "picture_maker.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>

#include "engine/resources/picture_scale.h"
#include "png_writer.h"

namespace tumblekin::pack {
namespace {

bool fullyTransparent(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const std::uint8_t* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < height; ++y) {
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
    const int width = static_cast<int>(std::lround(entry.width * scale));
    const int height = static_cast<int>(std::lround(entry.height * scale));
    ImageCanvas canvas(width, height);
    cairo_scale(canvas.cr(), scale, scale);
    PictureRequest request{entry, match->numbers};
    readFrame(entry.hint, request.frame, request.frames);
    match->rule->draw(canvas.cr(), studio, request);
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
                        const std::filesystem::path& pack, std::span<const int> scales, int threads,
                        Progress& progress) {
    // One job a picture at a scale, the scales of a picture side by side: a 2x picture is four
    // times the work of its 1x one, and the workers share them out as they come.
    const std::size_t jobs = images.size() * scales.size();
    std::vector<std::string> problems(jobs);
    std::vector<std::set<std::string>> emoji(static_cast<std::size_t>(threads));
    std::atomic<std::size_t> next{0};
    const auto work = [&](std::size_t worker) {
        // Each picture is quantised on the thread that drew it, alone: the quantiser's own
        // threads would make its result depend on their timing.
        omp_set_num_threads(1);
        Studio studio(art);
        for (std::size_t job = next++; job < jobs; job = next++) {
            const ManifestEntry& entry = *images[job / scales.size()];
            const int scale = scales[job % scales.size()];
            const PaintedPicture painted = paintPicture(studio, entry, scale, pictureFamilies());
            if (painted.image) {
                const PngResult png = writeOptimisedPng(
                    painted.image.get(), pack / engine::pictureFolder(scale) / entry.name);
                if (!png.ok) {
                    problems[job] = "cannot write the PNG: " + png.error;
                }
            } else {
                problems[job] = painted.problem;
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
    workers.clear();
    PictureRun run;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto first = problems.begin() + static_cast<std::ptrdiff_t>(i * scales.size());
        const auto problem = std::find_if(first, first + static_cast<std::ptrdiff_t>(scales.size()),
                                          [](const std::string& p) { return !p.empty(); });
        if (problem == first + static_cast<std::ptrdiff_t>(scales.size())) {
            ++run.written;
        } else {
            run.problems.push_back("line " + std::to_string(images[i]->line) + ": " +
                                   images[i]->name + ": " + *problem);
        }
    }
    for (const auto& used : emoji) {
        run.emojiUsed.insert(used.begin(), used.end());
    }
    return run;
}

}  // namespace tumblekin::pack
